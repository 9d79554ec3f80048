// Lets taps through where the object's image is transparent, for a button that does not fill its rectangle.
// The image must be stretched over the whole rectangle, without slices.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"

namespace vexa {

class AlphaHitTest final : public Component {
public:
    /// The least alpha that stops a tap.
    float threshold = 0.1f;

    bool isSolidAt(Vec2 screenPoint);

private:
    Sprite sampled_;
    SpritePixels pixels_;
};

}  // namespace vexa
