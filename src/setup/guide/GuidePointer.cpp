/*
 * Fits its rectangle to the target's screen area on each late update, dividing pixels by the
 * canvas scale, and turns the hand near the edges.
 */
#include "setup/guide/GuidePointer.h"

#include "engine/scene/ComponentType.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"

namespace vexa {

VEXA_COMPONENT(GuidePointer, target, hand);

void GuidePointer::onLateUpdate() {
    constexpr float handReach = 96;
    if (!target) return;
    const Area control = target->onScreen();
    const float scale = Canvas::scaleFactor();
    Rect& rect = Rect::of(object());
    rect.resize(control.size() / scale);
    rect.moveTo(Vec2(object().parent()->toLocal({control.center(), 0})));
    if (!hand) return;
    // In pixels: at scale 2 it is 192, so a control centred at y = 150 turns the hand round.
    const float reach = handReach * scale;
    hand->setLocalEuler({0, 0, control.center().y < reach ? 180 : 0});
    hand->setLocalScale({control.center().x > engine().screenSize.x - reach ? -1 : 1, 1, 1});
}

}  // namespace vexa
