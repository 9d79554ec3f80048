// Tweens: values that glide over scaled time. Each belongs to a target and ends with it.
//
//     tweenMove(door, open, 0.4f).ease(Ease::OutBack).onComplete([this] { Opened(); });
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Describe.h"
#include "engine/scene/GameObject.h"

namespace vexa {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InCirc,
    OutCirc,
    InBack,
    OutBack,
    OutElastic,
    OutBounce
};
VEXA_ENUM_NAMES(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
                InCirc, OutCirc, InBack, OutBack, OutElastic, OutBounce)

float applyEase(Ease ease, float t);

enum class LoopMode { Restart, Yoyo };
enum class PathShape { Straight, CatmullRom };

/// A handle to a tween; harmless once that has ended. The default easing is OutQuad.
class Tween {
public:
    struct State;
    Tween() = default;
    explicit Tween(std::weak_ptr<State> state) : state_(std::move(state)) {}

    Tween ease(Ease ease) const;
    Tween delay(float seconds) const;
    /// A negative count loops for ever.
    Tween loops(int count, LoopMode mode = LoopMode::Restart) const;
    /// Goes on while the time scale is 0.
    Tween unscaled() const;
    Tween onComplete(Action action) const;
    /// Runs when the tween is killed before its end.
    Tween onKill(Action action) const;

    bool playing() const;
    /// Ends it where it is, without its completion.
    void kill() const;

private:
    std::weak_ptr<State> state_;
};

/// Calls `apply` each frame with the eased progress, the last time with exactly 1.
Tween tween(Entity& target, float duration, std::function<void(float)> apply);
void killTweens(const Entity& target);

/// Glides from the value that `get` gives when the tween begins, after its delay.
template <class T, class Getter, class Setter>
Tween tweenValue(Entity& target, T to, float duration, Getter get, Setter set) {
    return tween(target, duration, [=, from = std::optional<T>()](float t) mutable {
        if (!from) from = get();
        set(t == 1 ? to : mix(*from, to, t));
    });
}
/// Glides a member of the target, such as a colour or an alpha.
template <class T>
Tween tweenField(Entity& target, T& field, std::type_identity_t<T> to, float duration) {
    return tweenValue(
        target, to, duration, [&field] { return field; }, [&field](const T& value) { field = value; });
}

Tween tweenMove(GameObject& object, Vec3 to, float duration);
Tween tweenScale(GameObject& object, Vec3 to, float duration);
Tween tweenRotate(GameObject& object, Quat to, float duration);
/// From the object's position through the waypoints at an even speed, facing along the path if asked.
Tween tweenPath(GameObject& object, std::vector<Vec3> waypoints, float duration, PathShape shape, bool faceAhead);
/// Shakes fade out and take back what they added, also when they overlap or are killed.
Tween shakeRotation(GameObject& object, float duration, Vec3 degrees, int shakesPerSecond = 10);

}  // namespace vexa
