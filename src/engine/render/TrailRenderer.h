// A ribbon that its object leaves behind, narrowing and fading with age. It starts afresh each time it is enabled.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace vexa {

class TrailRenderer : public Component {
public:
    struct Point {
        Vec3 position;
        float time;
    };

    float time = 0.2f;  // How long a piece of it lasts.
    float width = 0.1f;
    Color color;
    float glow = 0;  // 0 covers what is behind, 1 only adds light.

    void onEnable() override;
    void onDisable() override;
    /// Call after moving the object by a jump.
    void clear() { points_.clear(); }
    /// For the renderer: extends the ribbon to `head` and drops what has faded. Oldest first.
    const std::vector<Point>& extendTo(Vec3 head);

private:
    std::vector<Point> points_;
};

}  // namespace vexa
