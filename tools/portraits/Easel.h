// Paints a figure as an inked illustration on a clear background. It draws in software, so the build needs neither a
// display nor a graphics driver.
#pragma once

#include <vector>

#include "engine/model/Model.h"
#include "engine/platform/Bitmap.h"
#include "engine/scene/GameObject.h"

namespace vexa {

class Easel {
public:
    /// A square of the view, in world units.
    struct Frame {
        Vec2 center{0};
        float size = 1;
    };

    /// Takes the figure as it is posed now, seen along `view`'s forward direction.
    Easel(const GameObject& figure, Quat view, Detail detail = Detail::Near);

    Frame tightFrame() const;
    Bitmap paint(Frame frame, int pixels) const;

private:
    struct Corner {
        Vec3 position, color;
    };
    struct Sample {
        Vec3 color{0};
        float depth = 1e9f;
        bool covered() const { return depth < 1e9f; }
    };

    std::vector<Sample> rasterise(Frame frame, int pixels) const;

    std::vector<Corner> corners_;  // Three to a triangle, in the view's space.
};

}  // namespace vexa
