/*
 * Builds chat lines by copying one of three template objects and drops the oldest line once the
 * log is full. Both add overloads go through addLine, which does the counting, trimming and hiding
 * of the empty note, and then fill in only the fields their kind of line has.
 */
#include "lobby/chat/ChatLog.h"

#include "engine/scene/ComponentType.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "lobby/profile/PlayerTexts.h"
#include "net/protocol/MailMessages.h"
#include "ui/widgets/Bindings.h"
#include "ui/widgets/DIYnumber.h"

namespace vexa {
namespace {

constexpr int templateCount = 3;
constexpr int linesKept = 100;

}  // namespace

VEXA_COMPONENT(ChatItem_Gui, rank_txt, Position_txt, Name_txt, Content_txt, head_img, head_btn);
VEXA_COMPONENT(ChatLog, otherLine, ownLine, systemLine, noLines);

ChatItem_Gui& ChatLog::add(bool own, const pb::NewChatMessageBDC& message) {
    const pb::PlayerInfo& sender = message.chatInfo.playerInfo;
    ChatItem_Gui& line = addLine(own ? *ownLine : *otherLine, std::to_string(sender.userId));
    showScore(*line.rank_txt, sender.battleScore);
    // Without a guild right the line keeps the template's text.
    if (const int right = message.chatInfo.memberRight; right != 0) line.Position_txt->text = jobText(right);
    line.Name_txt->text = sender.nickName;
    line.Content_txt->text = message.Message;
    if (line.head_img) line.head_img->setSprite(propIcon(sender.headId));
    return line;
}

void ChatLog::add(const pb::ChatTipBDC& notice) {
    addLine(*systemLine, "system").Content_txt->text = notice.Content;
}

ChatItem_Gui& ChatLog::addLine(const GameObject& lineTemplate, std::string name) {
    noLines->setActive(false);
    // The templates are children 0 to 2, so child 3 is the oldest line. The 101st line removes the
    // first, and each later one removes one more, which keeps 100.
    if (++ChatCount > linesKept) lineTemplate.parent()->child(templateCount).destroy();
    return addRow(lineTemplate, std::move(name)).require<ChatItem_Gui>();
}

}  // namespace vexa
