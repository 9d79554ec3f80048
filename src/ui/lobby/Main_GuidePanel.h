// The lobby's picture guide.
#pragma once

#include "engine/scene/Component.h"

namespace vexa {

class Main_GuidePanel : public Component {};

}  // namespace vexa
