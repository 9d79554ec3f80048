/*
 * Keeps the mail records in a map keyed by id and recounts the unread ones after each step that
 * can change their number. setEmailInfo empties the map and lets addEmailInfo fill it, so both end
 * in the same recount.
 */
#include "lobby/mail/EmailManager.h"

#include <algorithm>

#include "engine/scene/ComponentType.h"
#include "ui/hub/Ui_Manager.h"
#include "ui/lobby/Main_Gui.h"

namespace vexa {

VEXA_COMPONENT(EmailManager);

void EmailManager::setEmailInfo(const std::vector<pb::EmailInfo>& mails) {
    EmailInfoDic.clear();
    addEmailInfo(mails);
}

void EmailManager::addEmailInfo(const std::vector<pb::EmailInfo>& mails) {
    for (const pb::EmailInfo& mail : mails) EmailInfoDic[mail.emailId] = mail;
    countUnread();
}

void EmailManager::markRead(std::int64_t emailId) {
    if (const auto mail = EmailInfoDic.find(emailId); mail != EmailInfoDic.end()) mail->second.readStatus = 1;
    countUnread();
}

void EmailManager::markTaken(std::int64_t emailId) {
    if (const auto mail = EmailInfoDic.find(emailId); mail != EmailInfoDic.end()) {
        // Taking the gifts leaves readStatus alone, so no recount is needed here.
        mail->second.receiveStatus = int(MailGifts::Taken);
    }
}

void EmailManager::countUnread() {
    unReadCount = int(std::ranges::count_if(EmailInfoDic, [](const auto& entry) { return isUnread(entry.second); }));
    uiHub().main_Gui->setRedPoint("email", unReadCount > 0);
}

}  // namespace vexa
