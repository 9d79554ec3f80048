// The guild channel as a pane of the guild hall.
#pragma once

#include <cstdint>

#include "engine/scene/Component.h"
#include "net/protocol/Forward.h"

namespace vexa {

class ChatComposer;
class ChatLog;

class UnionChat_Gui : public Component {
public:
    Ref<ChatLog> ChatContent;
    Ref<ChatComposer> composer;

    void AddChatItem(bool own, const pb::NewChatMessageBDC& message);
    void AddChatItem(const pb::ChatTipBDC& notice);
    void onBanned(std::int64_t until);
};

}  // namespace vexa
