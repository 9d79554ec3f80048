#include "lobby/mail/EmailManager.h"

#include "engine/scene/ComponentType.h"

namespace vexa {

VEXA_COMPONENT(EmailManager);

}  // namespace vexa
