/*
 * Hands guild lines and notices to a single log and bans to the composer. It does not look at a
 * message's channel, so the caller must pass guild messages only.
 */
#include "lobby/chat/UnionChat_Gui.h"

#include "engine/scene/ComponentType.h"
#include "lobby/chat/ChatComposer.h"
#include "lobby/chat/ChatLog.h"

namespace vexa {

VEXA_COMPONENT(UnionChat_Gui, ChatContent, composer);

void UnionChat_Gui::AddChatItem(bool own, const pb::NewChatMessageBDC& message) {
    if (own) composer->clear();
    ChatContent->add(own, message);
}

void UnionChat_Gui::AddChatItem(const pb::ChatTipBDC& notice) {
    ChatContent->add(notice);
}

void UnionChat_Gui::onBanned(std::int64_t until) {
    composer->onBanned(until);
}

}  // namespace vexa
