// The bridge to the host's rewarded videos.
#pragma once

#include "engine/scene/Component.h"

namespace vexa {

class ADManger : public Component {};

}  // namespace vexa
