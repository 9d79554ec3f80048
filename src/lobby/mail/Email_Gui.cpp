/*
 * Draws the mail held by EmailManager and turns clicks into server requests; no record is changed
 * here. Refresh rebuilds the rows in sorted order, and a row's toggle leads through select to
 * RefreshContentPanel, which draws the letter. The selection is kept as an id and looked up on
 * each use, so it survives the replacement of a record and counts as no mail once the record is
 * gone.
 */
#include "lobby/mail/Email_Gui.h"

#include <algorithm>

#include "battle/sound/Audio_Manager.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/Toggle.h"
#include "lobby/mail/EmailItem_Gui.h"
#include "lobby/mail/EmailManager.h"
#include "net/NetManager.h"
#include "ui/dialog/Message_Gui.h"
#include "ui/hub/Ui_Manager.h"
#include "ui/widgets/Bindings.h"
#include "ui/widgets/PropItem_Gui.h"

namespace vexa {
namespace {

// The pointer leads into the manager's map. It holds while other mail is added, but not after
// setEmailInfo has cleared the map.
const pb::EmailInfo* findMail(std::int64_t emailId) {
    const auto& mails = uiHub().emailManager->getEmailInfos();
    const auto found = mails.find(emailId);
    return found == mails.end() ? nullptr : &found->second;
}

/// Unread first, then newest first.
std::vector<const pb::EmailInfo*> SortEmail() {
    std::vector<const pb::EmailInfo*> mails;
    for (const auto& [id, mail] : uiHub().emailManager->getEmailInfos()) mails.push_back(&mail);
    // Descending order on a bool puts true, the unread, first. Among equal dates the higher id
    // wins, so the order is fixed: unread mails 4 and 7 of one date come as 7, 4, and a read mail
    // of a later date still follows them.
    std::ranges::sort(mails, std::greater{}, [](const pb::EmailInfo* mail) {
        return std::tuple(isUnread(*mail), mail->effectDate, mail->emailId);
    });
    return mails;
}

}  // namespace

VEXA_COMPONENT(Email_Gui, list, letter, EmailItem, GiftItem, CountNum_txt, contentTitle, SendNameTxt, contentTxt,
               GiftItemPanel, GetButton, DelAllButton, GetAllButton, CloseButton, noMail, noSelection, takenStamp);

void Email_Gui::onStart() {
    CloseButton->onClick.set([this] { Close(); });
    bindClick(*GetAllButton, [] { uiHub().netManager->receiveAllEmailAttachmentReq(); });
    bindClick(*DelAllButton, [] {
        uiHub().message_Gui->OpenYesNoMessage("是否删除所有已读邮件",
                                              [] { uiHub().netManager->deleteReceivedEmailReq(); });
    });
    bindClick(*GetButton, [this] {
        if (const pb::EmailInfo* mail = selectedMail()) {
            uiHub().netManager->receiveEmailAttachmentReq(mail->emailId, mail->emailType);
        }
    });
    Refresh();
}

void Email_Gui::Open() {
    SetCanvas(true);
    list->scrollToTop();
    if (!EmailItems.empty()) EmailItems.front()->toggle->setOn(true);
}

void Email_Gui::Close() {
    interfaceSounds().MenuBack();
    SetCanvas(false);
}

void Email_Gui::Refresh() {
    const std::vector<const pb::EmailInfo*> mails = SortEmail();
    CountNum_txt->text = "(" + std::to_string(mails.size()) + ")";
    noMail->setActive(mails.empty());
    clearRows(EmailItems);
    for (const pb::EmailInfo* mail : mails) addMail(*mail);
    // The old rows are gone, so the selection has to go before the panel is redrawn; otherwise a
    // letter would stay up with no row chosen for it.
    CurrentEmailItem.reset();
    RefreshContentPanel();
}

void Email_Gui::addMail(const pb::EmailInfo& mail) {
    auto& row = addRow(*EmailItem, std::to_string(mail.emailId)).require<EmailItem_Gui>();
    EmailItems.emplace_back(&row);
    row.show(mail);
    // The id is captured by value, since the record behind `mail` may be replaced while the row
    // lives. Switching off also arrives here and marks the row as opened, but selects nothing.
    row.toggle->onValueChanged.add([this, &row, emailId = mail.emailId](bool on) {
        row.showOpened(true);
        if (on) select(emailId);
    });
}

void Email_Gui::select(std::int64_t emailId) {
    CurrentEmailItem = emailId;
    // A mail already read sends no request. The record itself stays unread until EmailManager is
    // told otherwise.
    if (const pb::EmailInfo* mail = selectedMail(); mail && isUnread(*mail)) {
        uiHub().netManager->readEmailReq(emailId, mail->emailType);
    }
    RefreshContentPanel();
    letter->scrollToTop();
}

void Email_Gui::refreshMail(std::int64_t emailId) {
    const pb::EmailInfo* mail = findMail(emailId);
    // addMail named each row after its mail's id, which is how the row is found again.
    const GameObject* row = EmailItem->parent()->find(std::to_string(emailId));
    if (mail && row) row->require<EmailItem_Gui>().showState(*mail);
    if (CurrentEmailItem == emailId) RefreshContentPanel();
}

const pb::EmailInfo* Email_Gui::selectedMail() const {
    return CurrentEmailItem ? findMail(*CurrentEmailItem) : nullptr;
}

void Email_Gui::RefreshContentPanel() {
    const pb::EmailInfo* selected = selectedMail();
    // With nothing selected a default record stands in, so the lines below need no separate empty
    // case.
    const pb::EmailInfo mail = selected ? *selected : pb::EmailInfo{};
    noSelection->setActive(!selected);
    contentTitle->text = mail.Title;
    SendNameTxt->text = selected ? "发件人:" + mail.Sender : "";
    contentTxt->text = *mail.Context;
    GetButton->object().setActive(giftsOf(mail) == MailGifts::Waiting);
    takenStamp->setActive(giftsOf(mail) == MailGifts::Taken);
    GiftItemPanel->setActive(!mail.Attachments.empty());
    clearRows(GiftItems);
    for (const pb::Prop& prop : mail.Attachments) {
        GiftItems.emplace_back(&addRow(*GiftItem, std::to_string(prop.Id)))->require<PropItem_Gui>().show(prop);
    }
}

}  // namespace vexa
