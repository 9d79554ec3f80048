// The root of a screen. A canvas that is off (`setEnabled(false)`) is not laid out, drawn or tapped, but its objects
// keep running. An outermost canvas covers the window and is scaled so that at least `referenceSize` units fit.
#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace vexa {

class Canvas final : public Component {
public:
    static constexpr Vec2 referenceSize{1280, 720};

    /// Higher is in front. A canvas inside another that has no order is drawn in its place among its siblings.
    std::optional<int> order;

    /// Pixels per canvas unit.
    static float scaleFactor();
    bool isOutermost() const;

    void onCreate() override;
};

/// A canvas takes taps only while it has one of these that is enabled.
class GraphicRaycaster final : public Component {};

}  // namespace vexa
