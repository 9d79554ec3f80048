/*
 * Sorts incoming lines and notices into the log of their channel and shows one of the two logs at
 * a time. One composer serves both channels, so switching the log also switches where it sends. A
 * click on another player's head leads from showPlayerPanel to showReportPanel, and each step
 * binds the next button to the player and channel chosen.
 */
#include "lobby/chat/Chat_Gui.h"

#include "battle/sound/Audio_Manager.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "lobby/chat/ChatComposer.h"
#include "lobby/chat/ChatLog.h"
#include "lobby/profile/PlayerTexts.h"
#include "net/NetManager.h"
#include "net/protocol/MailMessages.h"
#include "ui/hub/Ui_Manager.h"
#include "ui/widgets/Bindings.h"
#include "ui/widgets/DIYnumber.h"

namespace vexa {

VEXA_COMPONENT(Chat_Gui, ChatScroll1, ChatScroll2, composer, WorldToogle, closeButton, PlayerInfoPanel, ReportPanel,
               senderHead, Rank_txt, Name_txt, NetCount_txt, Netpro_txt, TotalArmy_txt, TotleStar_txt, Levelpro_txt,
               ReportButton, ReportSendButton);

void Chat_Gui::onStart() {
    // The screen's own object is a button too, and a click on it closes the screen just as the
    // close button does.
    for (Button* button : {&object().require<Button>(), &*closeButton}) button->onClick.set([this] { Close(); });
    WorldToogle->onValueChanged.add([this](bool on) { showChannel(on ? worldChannel : guildChannel); });
}

void Chat_Gui::Open() {
    SetCanvas(true);
}

void Chat_Gui::Close() {
    interfaceSounds().MenuBack();
    SetCanvas(false);
    // The panels are closed as well, or they would still be open at the next Open().
    PlayerInfoPanel->setActive(false);
    ReportPanel->setActive(false);
}

ChatLog* Chat_Gui::logOf(int channel) const {
    if (channel == worldChannel) return ChatScroll1;
    return channel == guildChannel ? ChatScroll2.get() : nullptr;
}

void Chat_Gui::showChannel(int channel) {
    ChatScroll1->object().setActive(channel == worldChannel);
    ChatScroll2->object().setActive(channel == guildChannel);
    composer->ChatType = channel;
    // Drops a half-typed line, so that text meant for one channel is not sent to the other.
    composer->clear();
}

void Chat_Gui::AddChatItem(bool own, const pb::NewChatMessageBDC& message) {
    ChatLog* log = logOf(message.messageType);
    // A message for a channel without a log is dropped.
    if (!log) return;
    const ChatItem_Gui& line = log->add(own, message);
    // The player's own line coming back confirms the sending, so the input can be emptied now. Own
    // lines get no click handler.
    if (own) return composer->clear();
    // The handler holds its own copy of the message, because it runs long after this call has
    // returned.
    bindClick(*line.head_btn, [this, message] { showPlayerPanel(message); });
}

void Chat_Gui::AddChatItem(const pb::ChatTipBDC& notice) {
    if (ChatLog* log = logOf(notice.Type)) log->add(notice);
}

void Chat_Gui::onBanned(std::int64_t until) {
    composer->onBanned(until);
}

void Chat_Gui::showPlayerPanel(const pb::NewChatMessageBDC& message) {
    const pb::PlayerInfo& sender = message.chatInfo.playerInfo;
    senderHead->setSprite(propIcon(sender.headId));
    Name_txt->text = sender.nickName;
    showScore(*Rank_txt, sender.battleScore);

    // The statistics are optional in a message; an empty record stands in for them.
    const pb::PlayerDataInfo data = message.chatInfo.playerDataInfo.value_or(pb::PlayerDataInfo{});
    NetCount_txt->text = std::to_string(data.battleTotalCount);
    Netpro_txt->text = winRateText(data);
    TotalArmy_txt->text = std::to_string(data.cardTotalLevel);
    TotleStar_txt->text = std::to_string(data.gameLevelTotalStar);
    Levelpro_txt->text = passRateText(data);

    // Id and channel are copied, since the line that holds the message may be trimmed from the log
    // while this panel is open.
    bindClick(*ReportButton,
              [this, id = sender.userId, channel = message.messageType] { showReportPanel(id, channel); });
    PlayerInfoPanel->setActive(true);
}

void Chat_Gui::showReportPanel(std::int64_t playerId, int channel) {
    bindClick(*ReportSendButton, [this, playerId, channel] {
        uiHub().netManager->messageTipOffReq(playerId, channel, "");
        // Closes at once, without waiting for an answer.
        ReportPanel->setActive(false);
    });
    ReportPanel->setActive(true);
}

}  // namespace vexa
