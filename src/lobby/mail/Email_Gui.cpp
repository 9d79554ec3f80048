#include "lobby/mail/Email_Gui.h"

#include "engine/scene/ComponentType.h"

namespace vexa {

VEXA_COMPONENT(Email_Gui);

}  // namespace vexa
