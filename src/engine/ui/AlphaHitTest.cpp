/*
 * Decides whether a screen point hits a solid pixel, reading alpha from a rasterised copy that is
 * kept until the sprite changes.
 */
#include "engine/ui/AlphaHitTest.h"

#include <algorithm>

#include "engine/scene/ComponentType.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"

namespace vexa {

VEXA_COMPONENT(AlphaHitTest, threshold);

bool AlphaHitTest::isSolidAt(Vec2 screenPoint) {
    const Image& image = object().require<Image>();
    if (!image.sprite) return true;
    if (image.sprite != sampled_) pixels_ = (sampled_ = image.sprite).rasterise(1);
    if (pixels_.rgba.empty()) return true;

    const Area area = image.rect().area();
    const Vec2 share = (Vec2(object().toLocal({screenPoint, object().position().z})) - area.min) / area.size();
    const int column = std::clamp(int(share.x * float(pixels_.width)), 0, pixels_.width - 1);
    // Pixel rows count from the top, hence the flip. Share 1 would give one past the end, so the
    // clamp picks the last pixel.
    const int row = std::clamp(int((1 - share.y) * float(pixels_.height)), 0, pixels_.height - 1);
    return pixels_.rgba[(row * pixels_.width + column) * 4 + 3] >= threshold * 255;
}

}  // namespace vexa
