// World and guild chat, and reports about players. Lines are relayed, never stored.
#include "net/protocol/ChatChannel.h"
#include "net/protocol/MailMessages.h"
#include "standin/server/core/Text.h"
#include "standin/server/topics/Topics.h"

namespace vexa::server {
namespace {

// Checks a chat line and passes it on to the guild or to all who are logged in, and files reports
// about players. A line is packed once, with the sender's profile and guild, and the same payload
// goes to each listener. This value is accepted as the channel of a report only; a message sent
// with it is refused.
constexpr int matchReport = 10;

}  // namespace

void announceInGuild(Realm& realm, std::int64_t guild, const std::string& notice) {
    postToGuild(realm, guild, payloadOf(pb::ChatTipBDC{guildChannel, notice}));
}

pb::SendChatMessageResp answer(Player& me, const pb::SendChatMessageReq& request) {
    require(request.messageType == worldChannel || request.messageType == guildChannel, Reason::BadRequest);
    // A banned player gets the end of the ban as an ordinary reply, not a refusal, and this comes
    // before the text is looked at.
    if (const Time banEnd = me.get(Tally::ChatBanEnd); banEnd > me.realm.now) return {banEnd};
    require(isLine(trimmed(request.Message), 1, longestChatLine), Reason::BadText);

    const Membership member = membershipOf(me);
    const pb::PlayerChatInfo sender{me.info(), member.guildName, member.right, me.statistics()};
    const std::string line = payloadOf(pb::NewChatMessageBDC{request.messageType, sender, trimmed(request.Message)});
    if (request.messageType == guildChannel) {
        require(member.guild != 0, Reason::NoGuild);
        postToGuild(me.realm, member.guild, line);
    } else {
        // The sender has a session too, and so gets the line back.
        for (const auto& [listener, session] : me.realm.sessions) me.realm.post(listener, line);
    }
    residentsHearChat(me.realm, me.id, request.messageType);
    return {};
}

pb::MessageTipOffResp answer(Player& me, const pb::MessageTipOffReq& request) {
    const int channel = request.messageType;
    require(channel == worldChannel || channel == guildChannel || channel == matchReport, Reason::BadRequest);
    require(request.playerId != me.id, Reason::ReportSelf);
    // Answered like any other report, but neither looked up nor stored.
    if (request.playerId == computerPlayerId) return {};
    me.store.run("REPLACE INTO report VALUES (?, ?, ?, ?)",
                 {me.id, Player::find(me.realm, request.playerId).id, channel, me.realm.now});
    return {};
}

}  // namespace vexa::server
