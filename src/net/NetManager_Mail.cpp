// Mail and chat. Attachments in a reply are only shown; the balances come with the prop list.
#include <algorithm>

#include "engine/scene/Clock.h"
#include "lobby/chat/Chat_Gui.h"
#include "lobby/chat/UnionChat_Gui.h"
#include "lobby/guild/Union_Chat.h"
#include "lobby/guild/Union_Gui.h"
#include "lobby/mail/EmailManager.h"
#include "lobby/mail/Email_Gui.h"
#include "net/NetManager.h"
#include "net/protocol/ChatChannel.h"
#include "net/protocol/Envelopes.h"
#include "ui/dialog/Message_Gui.h"
#include "ui/hub/Ui_Manager.h"
#include "ui/lobby/Main_Gui.h"

namespace vexa {
namespace {

// Texts of the last accepted lines, kept in LastChat and compared with a new one. After five newer
// lines have gone out, an old text drops off and may be sent again.
constexpr std::size_t linesRemembered = 5;
// Attempts counted per window. The eleventh in one window is refused.
constexpr int linesPerWindow = 10;
constexpr double windowSeconds = 60;

// The chain of pointers is followed without a check, so the guild screen and its chat panel must
// exist before a handler calls this.
UnionChat_Gui& hallChat() {
    return *uiHub().union_Gui->ChatPanel->Chat_gui;
}

/// False if that mail already waits for its reply.
bool noteAskedFor(std::deque<std::int64_t>& waiting, std::int64_t emailId) {
    // A second tap on a mail that still waits sends nothing, so an id stands at most once in a
    // queue and one reply settles it.
    if (std::ranges::find(waiting, emailId) != waiting.end()) return false;
    waiting.push_back(emailId);
    return true;
}

// The read and attachment replies are matched by order, not by an id: the oldest waiting mail is
// taken as the answered one. With 7 and 9 waiting, the first reply marks 7 and the next one 9. The
// member pointer chooses between markRead and markTaken.
void markAnswered(std::deque<std::int64_t>& waiting, void (EmailManager::*mark)(std::int64_t)) {
    // front() on an empty deque is undefined, so a reply that nothing waits for ends here.
    if (waiting.empty()) return;
    const std::int64_t emailId = waiting.front();
    waiting.pop_front();
    (*uiHub().emailManager.*mark)(emailId);
    // Comes after the mark, so that the redraw finds the mail's new state.
    uiHub().email_Gui->refreshMail(emailId);
}

}  // namespace

void NetManager::getAllEmailInfoReq() {
    Packet(pb::makeRequest(pb::GetAllEmailInfoReq{}));
}

void NetManager::getAllEmailInfoResp(const pb::GetAllEmailInfoResp& resp) {
    uiHub().emailManager->setEmailInfo(resp.emailInfoes);
    uiHub().email_Gui->Refresh();
}

void NetManager::newEmailBDC(const pb::NewEmailBDC&) {
    // The notice's content is not used; the whole list is fetched again and replaces the old one.
    getAllEmailInfoReq();
}

void NetManager::readEmailReq(std::int64_t emailId, int emailType) {
    // Reads and attachments wait in separate queues, so one mail can have both requests under way
    // at once.
    if (noteAskedFor(readsAskedFor_, emailId)) Packet(pb::makeRequest(pb::ReadEmailReq{emailId, emailType}));
}

void NetManager::readEmailResp(const pb::ReadEmailResp&) {
    markAnswered(readsAskedFor_, &EmailManager::markRead);
}

void NetManager::receiveEmailAttachmentReq(std::int64_t emailId, int emailType) {
    if (noteAskedFor(giftsAskedFor_, emailId))
        Packet(pb::makeRequest(pb::ReceiveEmailAttachmentReq{emailId, emailType}));
}

void NetManager::receiveEmailAttachmentResp(const pb::ReceiveEmailAttachmentResp& resp) {
    getPlayerPropListReq();
    markAnswered(giftsAskedFor_, &EmailManager::markTaken);
    uiHub().message_Gui->OpenRewardMessage(resp.Attachments);
}

void NetManager::receiveAllEmailAttachmentReq() {
    Packet(pb::makeRequest(pb::ReceiveAllEmailAttachmentReq{}));
    uiHub().message_Gui->OpenOKMessage("已领取所有奖励");
}

void NetManager::receiveAllEmailAttachmentResp(const pb::ReceiveAllEmailAttachmentResp& resp) {
    getPlayerPropListReq();
    // No ids are queued for this request, so the mails' new states come from a fresh list instead
    // of markAnswered.
    getAllEmailInfoReq();
    uiHub().message_Gui->OpenRewardMessage(resp.Attachments);
}

void NetManager::deleteReceivedEmailReq() {
    Packet(pb::makeRequest(pb::DeleteReceivedEmailReq{}));
}

void NetManager::deleteReceivedEmailResp(const pb::DeleteReceivedEmailResp&) {
    getAllEmailInfoReq();
}

void NetManager::sendChatMessageReq(int channel, const std::string& text) {
    // The whole text must match, whatever the channel: a line just sent to one channel is refused
    // in another too. This check comes before the counter, so a repeat doesn't use up the window.
    if (std::ranges::find(LastChat, text) != LastChat.end()) {
        return uiHub().message_Gui->OpenOKMessage("禁止发送相同聊天内容");
    }
    // Real time, because a battle restarts the game clock.
    if (const double now = gameClock().realNow(); now - LastRefreshChatTime > windowSeconds) {
        // The window is fixed, not sliding. If it opened at 100, a line at 160 still counts in it,
        // since 60 is not more than 60; a line at 161 opens a new one.
        LastRefreshChatTime = now;
        ChatNum = 0;
    }
    // Refused lines are counted too, but they return before LastChat is touched, so the same text
    // can be sent once a new window opens.
    if (++ChatNum > linesPerWindow) return uiHub().message_Gui->OpenOKMessage("消息发送过于频繁");
    LastChat.push_front(text);
    // One line is added per call, so dropping one from the back is enough to keep the limit.
    if (LastChat.size() > linesRemembered) LastChat.pop_back();
    Packet(pb::makeRequest(pb::SendChatMessageReq{channel, text}));
}

void NetManager::sendChatMessageResp(const pb::SendChatMessageResp& resp) {
    const std::int64_t bannedUntil = resp.forbidChatExpiredTime;
    // Zero or less means that no ban is in force, and nothing is shown.
    if (bannedUntil <= 0) return;
    uiHub().chat_Gui->onBanned(bannedUntil);
    hallChat().onBanned(bannedUntil);
    uiHub().message_Gui->OpenOKMessage("您被禁言中");
}

void NetManager::newChatMessageBDC(const pb::NewChatMessageBDC& resp) {
    const pb::PlayerInfo& sender = resp.chatInfo.playerInfo;
    // The player's own lines come back through this broadcast as well; the flag lets the chat tell
    // them apart.
    const bool own = sender.userId == UserId;
    uiHub().chat_Gui->AddChatItem(own, resp);
    // Guild lines go to both chats, other channels to the general chat alone.
    if (resp.messageType == guildChannel) hallChat().AddChatItem(own, resp);
    uiHub().main_Gui->RefreshChat(resp.messageType, sender.nickName + ":" + resp.Message);
}

void NetManager::chatTipBDC(const pb::ChatTipBDC& resp) {
    uiHub().chat_Gui->AddChatItem(resp);
    if (resp.Type == guildChannel) hallChat().AddChatItem(resp);
    uiHub().main_Gui->RefreshChat(resp.Type, "系统提示");
}

void NetManager::messageTipOffReq(std::int64_t playerId, int type, const std::string& options) {
    Packet(pb::makeRequest(pb::MessageTipOffReq{.playerId = playerId, .messageType = type, .Options = options}));
}

void NetManager::messageTipOffResp(const pb::MessageTipOffResp&) {
    uiHub().message_Gui->OpenOKMessage("举报成功");
}

}  // namespace vexa
