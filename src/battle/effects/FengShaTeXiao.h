// Holds the particle effect on its object at a playback speed, for scenery such as drifting sand.
#pragma once

#include "engine/scene/Component.h"

namespace vexa {

class ParticleSystem;

class FengShaTeXiao : public Component {
public:
    float speed = 0;

    void onStart() override;
    void onUpdate() override;

private:
    Ref<ParticleSystem> particles_;
};

}  // namespace vexa
