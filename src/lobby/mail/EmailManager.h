// The mail that the server last listed, kept up to date as it is read and collected. It drives the lobby's red dot.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/scene/Component.h"
#include "net/protocol/LobbyRecords.h"

namespace vexa {

/// A mail's `receiveStatus`.
enum class MailGifts { None, Waiting, Taken };

inline MailGifts giftsOf(const pb::EmailInfo& mail) {
    return MailGifts(mail.receiveStatus);
}

inline bool isUnread(const pb::EmailInfo& mail) {
    return mail.readStatus == 0;
}

class EmailManager : public Component {
public:
    std::map<std::int64_t, pb::EmailInfo> EmailInfoDic;
    int unReadCount = 0;

    /// The first replaces all mail, the second adds to it. Of two with one id the later stays.
    void setEmailInfo(const std::vector<pb::EmailInfo>& mails);
    void addEmailInfo(const std::vector<pb::EmailInfo>& mails);
    const std::map<std::int64_t, pb::EmailInfo>& getEmailInfos() const { return EmailInfoDic; }
    /// These two ignore a mail that is gone.
    void markRead(std::int64_t emailId);
    void markTaken(std::int64_t emailId);

private:
    void countUnread();
};

}  // namespace vexa
