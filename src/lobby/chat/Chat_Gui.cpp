#include "lobby/chat/Chat_Gui.h"

#include "engine/scene/ComponentType.h"

namespace vexa {

VEXA_COMPONENT(Chat_Gui);

}  // namespace vexa
