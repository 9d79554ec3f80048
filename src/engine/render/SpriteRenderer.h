// A flat, unlit picture in the world, centred on its object and scaled with it: a marker, a ring, a pane of light.
#pragma once

#include <string>

#include "engine/render/ParticleEffect.h"
#include "engine/scene/Component.h"

namespace vexa {

class SpriteRenderer : public Component {
public:
    std::string sprite;  // The path of a picture; none fills the rectangle.
    Color color;
    Vec2 size{1};
    Facing facing = Facing::Object;
    float glow = 0;  // 0 covers what is behind, 1 only adds light.

    void onEnable() override;
    void onDisable() override;
};

}  // namespace vexa
