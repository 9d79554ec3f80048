// The ears: positional sources are heard from this object's place and facing. Put one on each camera; of those that
// are running, the one enabled last counts.
#pragma once

#include "engine/scene/Component.h"

namespace vexa {

class AudioListener : public Component {
public:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace vexa
