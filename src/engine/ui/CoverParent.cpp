/*
 * While shown, resizes the image in late update by the larger parent ratio.
 */
#include "engine/ui/CoverParent.h"

#include <algorithm>

#include "engine/scene/ComponentType.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiSystem.h"

namespace vexa {

VEXA_COMPONENT(CoverParent);

void CoverParent::onLateUpdate() {
    if (!UiSystem::isShown(object())) return;
    const Image& image = object().require<Image>();
    if (!image.sprite) return;
    Rect& parent = Rect::of(*object().parent());
    parent.rebuild();
    const Vec2 ratio = parent.extent() / image.sprite.size();
    // A 100 x 50 sprite in a 200 x 200 parent takes factor 4 and becomes 400 x 200.
    image.rect().resize(glm::ceil(image.sprite.size() * std::max(ratio.x, ratio.y)));
}

}  // namespace vexa
