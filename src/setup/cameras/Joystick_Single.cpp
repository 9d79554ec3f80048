/*
 * Turns a pointer or the arrow keys into one deflection, in radii of the base and never longer
 * than 1. Pointer events, keys, the glide home and Reset all end in deflect, so the handle shows
 * the value that the cameras read. finger_ holds who has the stick, with a marker of its own for
 * the keyboard.
 */
#include "setup/cameras/Joystick_Single.h"

#include "engine/platform/Input.h"
#include "engine/scene/Clock.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "ui/host/PackagesManager.h"

namespace vexa {

VEXA_COMPONENT(Joystick_Single, ARROW_MODE_ENABLED, joystick_trans, handlerTrans, keysHint);

void Joystick_Single::onStart() {
    const bool keyboard = PackagesManager::usesKeyboardAndMouse();
    ARROW_MODE_ENABLED &= keyboard;
    joystick_trans->object().require<Image>().setEnabled(!keyboard);
    handlerTrans->require<Image>().setEnabled(!keyboard);
    if (keysHint) keysHint->setActive(ARROW_MODE_ENABLED);
}

void Joystick_Single::onUpdate() {
    if (!ARROW_MODE_ENABLED) return;
    const Input& keys = input();
    const bool up = keys.held(Key::Up), down = keys.held(Key::Down);
    const bool left = keys.held(Key::Left), right = keys.held(Key::Right);
    if (up || down || left || right) {
        // A glide home that is still running would pull against the keys.
        stop("JoystickOrigin");
        finger_.id = Finger::keyboard;
        // Opposite keys cancel out, but the stick still counts as held.
        deflect(Vec2(right - left, up - down));
        runOnce(tutorialStep);
    } else if (isDraging()) {
        // Letting go first stops the cameras at once, while the handle glides back.
        finger_ = {};
        restart("JoystickOrigin", JoystickOrigin());
    }
}

Sequence Joystick_Single::JoystickOrigin() {
    constexpr float duration = 0.3f;
    for (float t = 0; t < 1;) {
        t += gameClock().delta() / duration;
        // Scales the already shrunken value, so steps of 0.1 seconds take 1 to about 0.67, 0.22
        // and 0.
        deflect(deflection_ * (1 - clamp01(t)));
        co_await nextFrame();
    }
}

void Joystick_Single::deflect(Vec2 radii) {
    // Up and right together give (1, 1), which is cut to about (0.71, 0.71).
    deflection_ = glm::length(radii) > 1 ? normalized(radii) : radii;
    handlerTrans->setLocalPosition(Vec3(deflection_ * joystick_trans->width() / 2.0f, 0));
}

void Joystick_Single::follow(const PointerEvent& event) {
    deflect(Vec2(joystick_trans->object().toLocal(Vec3(event.position, 0))) / (joystick_trans->width() / 2));
}

void Joystick_Single::Reset() {
    finger_ = {};
    deflect(Vec2(0));
}

void Joystick_Single::OnPointerDown(const PointerEvent& event) {
    if (finger_.take(event)) follow(event);
}

void Joystick_Single::OnDrag(const PointerEvent& event) {
    if (!finger_.is(event)) return;
    follow(event);
    runOnce(tutorialStep);
}

void Joystick_Single::OnPointerUp(const PointerEvent& event) {
    if (finger_.is(event)) Reset();
}

}  // namespace vexa
