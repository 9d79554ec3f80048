// The input and the send button under a chat. Sending keeps the text, so that a refused line is not lost: the chat
// clears it when the line comes back from the server.
#pragma once

#include <cstdint>

#include "engine/scene/Component.h"
#include "net/protocol/ChatChannel.h"

namespace vexa {

class Button;
class InputField;
class Text;

class ChatComposer : public Component {
public:
    Ref<InputField> sendInput;
    Ref<Button> sendButton;
    /// The input's placeholder, which also tells of a ban.
    Ref<Text> sendText_txt;
    /// The channel that it sends to.
    int ChatType = worldChannel;

    void onStart() override;

    void clear();
    /// Locks the input for as long as the game runs.
    void onBanned(std::int64_t until);

private:
    void send();
    void refreshButton();
};

}  // namespace vexa
