// The chat screen, with the world and the guild channel. A line appears only when the server broadcasts it, the
// player's own too. Another player's picture opens that player's statistics, and from there a report.
#pragma once

#include <cstdint>

#include "net/protocol/Forward.h"
#include "ui/hub/BaseManager.h"

namespace vexa {

class Button;
class ChatComposer;
class ChatLog;
class DIYnumber;
class Image;
class Text;
class Toggle;

class Chat_Gui : public CanvasHolder {
public:
    /// The world's and the guild's lines.
    Ref<ChatLog> ChatScroll1, ChatScroll2;
    Ref<ChatComposer> composer;
    Ref<Toggle> WorldToogle;
    Ref<Button> closeButton;

    Ref<GameObject> PlayerInfoPanel, ReportPanel;
    Ref<Image> senderHead;
    Ref<DIYnumber> Rank_txt;
    Ref<Text> Name_txt, NetCount_txt, Netpro_txt, TotalArmy_txt, TotleStar_txt, Levelpro_txt;
    Ref<Button> ReportButton, ReportSendButton;

    void onStart() override;

    void Open();
    void Close();
    void AddChatItem(bool own, const pb::NewChatMessageBDC& message);
    void AddChatItem(const pb::ChatTipBDC& notice);
    void onBanned(std::int64_t until);

private:
    /// Null for an unknown channel.
    ChatLog* logOf(int channel) const;
    void showChannel(int channel);
    void showPlayerPanel(const pb::NewChatMessageBDC& message);
    void showReportPanel(std::int64_t playerId, int channel);
};

}  // namespace vexa
