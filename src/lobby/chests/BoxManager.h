// The chest table and the player's chests.
#pragma once

#include "engine/scene/Component.h"

namespace vexa {

class BoxManager : public Component {};

}  // namespace vexa
