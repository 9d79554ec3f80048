// The player's mail.
#pragma once

#include "engine/scene/Component.h"

namespace vexa {

class EmailManager : public Component {};

}  // namespace vexa
