// The newest lines of one chat channel, oldest first. It takes lines also while it is hidden or inactive.
#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "net/protocol/Forward.h"

namespace vexa {

class Button;
class DIYnumber;
class Image;
class Text;

/// One line. A notice has only its content, and not every list shows heads.
class ChatItem_Gui : public Component {
public:
    Ref<DIYnumber> rank_txt;
    Ref<Text> Position_txt, Name_txt, Content_txt;
    Ref<Image> head_img;
    Ref<Button> head_btn;
};

class ChatLog : public Component {
public:
    /// The templates, which are the first children of the lines' parent.
    Ref<GameObject> otherLine, ownLine, systemLine;
    /// Shown until the first line.
    Ref<GameObject> noLines;

    ChatItem_Gui& add(bool own, const pb::NewChatMessageBDC& message);
    void add(const pb::ChatTipBDC& notice);

private:
    ChatItem_Gui& addLine(const GameObject& lineTemplate, std::string name);

    /// The lines ever added.
    std::int64_t ChatCount = 0;
};

}  // namespace vexa
