// The shop's catalogue, and the one way into every purchase.
#pragma once

#include "engine/scene/Component.h"

namespace vexa {

class InAppManager : public Component {};

}  // namespace vexa
