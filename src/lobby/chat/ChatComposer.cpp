/*
 * Sends the typed text to one channel, from the button or from the input's submit event, and keeps
 * the button in step with whether there is any text. Both ways end in send(), which leaves the
 * input as it is; the owning chat calls clear() and onBanned() from outside.
 */
#include "lobby/chat/ChatComposer.h"

#include "engine/scene/ComponentType.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "net/NetManager.h"
#include "ui/hub/Ui_Manager.h"
#include "ui/widgets/Bindings.h"
#include "ui/widgets/LocalTime.h"

namespace vexa {

VEXA_COMPONENT(ChatComposer, sendInput, sendButton, sendText_txt, ChatType);

void ChatComposer::onStart() {
    bindClick(*sendButton, [this] { send(); });
    sendInput->onSubmit.add([this](const std::string&) {
        sendInput->focus();
        send();
    });
    sendInput->onValueChanged.add([this](const std::string&) { refreshButton(); });
    // No change has been reported yet, so the first state is set by hand.
    refreshButton();
}

void ChatComposer::send() {
    // Tested again here because a submit does not pass through the button's interactable state.
    if (!sendInput->text().empty()) uiHub().netManager->sendChatMessageReq(ChatType, sendInput->text());
}

void ChatComposer::refreshButton() {
    sendButton->interactable = !sendInput->text().empty();
    sendButton->object().require<Image>().setSprite(sendButton->interactable ? "Chat/send" : "Chat/unSend");
}

void ChatComposer::clear() {
    sendInput->setText("");
}

void ChatComposer::onBanned(std::int64_t until) {
    sendInput->blur();
    clear();
    sendInput->interactable = false;
    sendText_txt->text = "禁言至 " + localTimeText(until, "%Y年%m月%d日 %H:%M");
}

}  // namespace vexa
