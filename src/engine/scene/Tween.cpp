/*
 * Glides values by calling a function with an eased progress. `tween` puts a `State` in the list
 * of the `Tweens` system, which owns it; handles hold weak pointers, so their setters do nothing
 * once it has been dropped. Each update drops the tweens that have ended or lost their target,
 * then advances the rest. The helpers below differ mainly in the function they pass, and shakes of
 * one object also share a `Shaking`.
 */
#include "engine/scene/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Exact.h"
#include "engine/core/Random.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Engine.h"

namespace vexa {

struct Tween::State {
    Ref<Entity> target;
    float duration = 0;
    std::function<void(float)> apply;
    Action completed, killed;
    double elapsed = 0;  // Below 0 during the delay.
    Ease ease = Ease::OutQuad;
    int loops = 1;
    LoopMode loopMode = LoopMode::Restart;
    bool unscaled = false;
    bool ended = false;

    bool playing() const { return !ended && target; }

    // Marked as ended before the action runs, so that a kill from inside it does nothing. Without
    // a living target the action is skipped.
    void kill() {
        if (!playing()) return;
        ended = true;
        if (killed) guarded(killed);
    }

    void advance(float seconds) {
        constexpr double timeTolerance = 1e-5;
        elapsed += seconds;
        // Nothing is applied during the delay or in a frame without time, so a start value read by
        // the first `apply` is taken after the delay.
        if (seconds <= 0 || elapsed < 0) return;
        const bool last = loops >= 0 && elapsed + timeTolerance >= double(duration) * loops;
        const double cycles = duration > 0 ? elapsed / duration : 0;
        const int cycle = last ? loops - 1 : int(cycles);
        const float forward = last ? 1 : float(cycles - cycle);
        // Odd Yoyo cycles run backwards: with a duration of 1, 1.25 elapsed is cycle 1 at 0.25, so
        // t is 0.75. An even number of loops therefore ends at t = 0.
        const float t = loopMode == LoopMode::Yoyo && cycle % 2 == 1 ? 1 - forward : forward;

        // Set before the calls, so that in the last step a kill from `apply` or `completed` does
        // not run `killed`.
        ended = last;
        // Not every curve gives 1 at its end: OutElastic would come to about 1.0005.
        apply(t == 1 ? 1 : applyEase(ease, t));
        if (last && completed) completed();
    }
};

namespace {

/// What the shakes running on one object add to its rotation, so that they can overlap and still end where they began.
struct Shaking {
    Ref<GameObject> object;
    Vec3 turn{0};
    Quat restRotation = noRotation, shownRotation = noRotation;

    // The rest is only worked out anew if someone else has turned the object, since that rounds.
    void addTurn(Vec3 degrees) {
        if (object->localRotation() != shownRotation)
            restRotation = object->localRotation() * glm::conjugate(fromEuler(turn));
        turn += degrees;
        object->setLocalRotation(shownRotation = restRotation * fromEuler(turn));
    }
};

class Tweens : public System {
public:
    Tweens() : System(Stage::Tweens) {}

    void update() override {
        std::erase_if(running, [](const auto& state) { return !state->playing(); });
        const Clock& clock = gameClock();
        // Tweens added by a step wait for the next update. If they make the list grow, `state`
        // still holds, since the list only stores pointers.
        for (std::size_t i = 0, count = running.size(); i < count; ++i) {
            Tween::State& state = *running[i];
            if (state.playing()) guarded([&] { state.advance(state.unscaled ? clock.realDelta() : clock.delta()); });
        }
    }

    // The shakes' closures keep the result alive, and it goes with the last of them. Expired
    // entries are removed first, so the loop can use `lock()` unchecked.
    std::shared_ptr<Shaking> shakingOf(GameObject& object) {
        std::erase_if(shakings_, [](const auto& shaking) { return shaking.expired(); });
        for (const auto& shaking : shakings_) {
            if (shaking.lock()->object == &object) return shaking.lock();
        }
        auto shaking = std::make_shared<Shaking>(Shaking{object});
        shakings_.push_back(shaking);
        return shaking;
    }

    std::vector<std::shared_ptr<Tween::State>> running;

private:
    std::vector<std::weak_ptr<Shaking>> shakings_;
};

// The curve passes through every point, and the end points double as their own missing neighbours.
// Each segment gives 16 samples without its end, and the last point is added once: 3 points make
// 33 samples.
std::vector<Vec3> sampleCatmullRom(const std::vector<Vec3>& points) {
    constexpr int samplesPerSegment = 16;
    const int last = int(points.size()) - 1;
    std::vector<Vec3> samples;
    for (int i = 0; i < last; ++i) {
        const Vec3 a = points[std::max(i - 1, 0)], b = points[i], c = points[i + 1], d = points[std::min(i + 2, last)];
        for (int sample = 0; sample < samplesPerSegment; ++sample) {
            const float t = float(sample) / samplesPerSegment;
            samples.push_back(
                b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a))));
        }
    }
    samples.push_back(points.back());
    return samples;
}

// Four parabolas that meet at 1, each lowest at centre / span. At t = 1 / 2.75 the first gives 1
// and the second 0.25 + 0.75 = 1.
float outBounce(float t) {
    constexpr float stiffness = 7.5625f, span = 2.75f;
    const auto arc = [&](float centre, float floor) {
        return stiffness * (t - centre / span) * (t - centre / span) + floor;
    };
    if (t < 1 / span) return arc(0, 0);
    if (t < 2 / span) return arc(1.5f, 0.75f);
    return t < 2.5f / span ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

}  // namespace

float applyEase(Ease ease, float t) {
    constexpr float overshoot = 1.70158f;
    // An Out curve is the In curve turned round: OutQuad at 0.25 is 1 - 0.75 * 0.75 = 0.4375.
    const auto out = [t](Ease in) { return 1 - applyEase(in, 1 - t); };
    const auto inOut = [t](Ease in) { return t < 0.5f ? applyEase(in, 2 * t) / 2 : 1 - applyEase(in, 2 - 2 * t) / 2; };
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - exact::cos(t * pi / 2);
        case Ease::OutSine: return out(Ease::InSine);
        case Ease::InOutSine: return inOut(Ease::InSine);
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return out(Ease::InQuad);
        case Ease::InOutQuad: return inOut(Ease::InQuad);
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return out(Ease::InCubic);
        case Ease::InOutCubic: return inOut(Ease::InCubic);
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc: return out(Ease::InCirc);
        // Leaves the range 0 to 1: at 0.5 it is about -0.088, which makes OutBack about 1.088
        // there.
        case Ease::InBack: return t * t * ((overshoot + 1) * t - overshoot);
        case Ease::OutBack: return out(Ease::InBack);
        case Ease::OutElastic: return 1 - exact::exp2(-10 * t) * exact::cos(t * 20 * pi / 3);
        case Ease::OutBounce: return outBounce(t);
    }
    return t;
}

Tween Tween::ease(Ease ease) const {
    if (const auto state = state_.lock()) state->ease = ease;
    return *this;
}

Tween Tween::delay(float seconds) const {
    // Time counts up from here and the surplus is kept: after a delay of 0.1, a first frame of
    // 0.25 begins at 0.15. On a running tween this starts the time over.
    if (const auto state = state_.lock()) state->elapsed = -seconds;
    return *this;
}

Tween Tween::loops(int count, LoopMode mode) const {
    if (const auto state = state_.lock()) {
        state->loops = count == 0 ? 1 : count;
        state->loopMode = mode;
    }
    return *this;
}

Tween Tween::unscaled() const {
    if (const auto state = state_.lock()) state->unscaled = true;
    return *this;
}

Tween Tween::onComplete(Action action) const {
    if (const auto state = state_.lock()) state->completed = std::move(action);
    return *this;
}

// There is one such action, so a second call replaces the first, including the one with which
// `shakeRotation` takes back its turn.
Tween Tween::onKill(Action action) const {
    if (const auto state = state_.lock()) state->killed = std::move(action);
    return *this;
}

bool Tween::playing() const {
    const auto state = state_.lock();
    return state && state->playing();
}

void Tween::kill() const {
    if (const auto state = state_.lock()) state->kill();
}

Tween tween(Entity& target, float duration, std::function<void(float)> apply) {
    auto state = std::make_shared<Tween::State>(Tween::State{target, duration, std::move(apply)});
    return Tween(engineSystem<Tweens>().running.emplace_back(std::move(state)));
}

void killTweens(const Entity& target) {
    const auto& running = engineSystem<Tweens>().running;
    for (std::size_t i = 0, count = running.size(); i < count; ++i) {
        if (running[i]->target.entity() == &target) running[i]->kill();
    }
}

// Capturing the object by reference holds because it is also the target: no step runs once that is
// gone.
Tween tweenMove(GameObject& object, Vec3 to, float duration) {
    return tweenValue(
        object, to, duration, [&] { return object.position(); }, [&](Vec3 at) { object.setPosition(at); });
}

Tween tweenScale(GameObject& object, Vec3 to, float duration) {
    return tweenValue(
        object, to, duration, [&] { return object.localScale(); }, [&](Vec3 size) { object.setLocalScale(size); });
}

Tween tweenRotate(GameObject& object, Quat to, float duration) {
    return tween(object, duration, [&object, to, from = std::optional<Quat>()](float t) mutable {
        if (!from) from = object.rotation();
        object.setRotation(vexa::slerp(*from, to, t));
    });
}

Tween tweenPath(GameObject& object, std::vector<Vec3> waypoints, float duration, PathShape shape, bool faceAhead) {
    // The path's start is read at this call, not after the delay as in `tweenMove`.
    waypoints.insert(waypoints.begin(), object.position());
    if (waypoints.size() == 1) waypoints.push_back(object.position());
    const std::vector<Vec3> points = shape == PathShape::CatmullRom ? sampleCatmullRom(waypoints) : waypoints;
    std::vector<float> distances{0};
    for (std::size_t i = 1; i < points.size(); ++i) {
        distances.push_back(distances.back() + glm::distance(points[i - 1], points[i]));
    }
    return tween(object, duration, [=, &object](float t) {
        const float travelled = clamp01(t) * distances.back();
        // Leaving the first and last distance out of the search keeps `next` between 1 and the
        // last index. With distances 0, 3 and 7, t = 0.5 travels 3.5: `next` is 2, and the object
        // is 0.5 past point 1.
        const auto next = std::upper_bound(distances.begin() + 1, distances.end() - 1, travelled) - distances.begin();
        const Vec3 from = points[next - 1], to = points[next];
        object.setPosition(t >= 1 ? to : moveTowards(from, to, travelled - distances[next - 1]));
        if (faceAhead && from != to) object.setRotation(lookRotation(to - from));
    });
}

Tween shakeRotation(GameObject& object, float duration, Vec3 degrees, int shakesPerSecond) {
    // At least 2 swings, since the first and last offsets stay 0. Half a second at 10 gives 5,
    // with offsets 1 to 4 scaled by 1, 0.8, 0.6 and 0.4.
    const int count = std::max(2, int(duration * float(shakesPerSecond)));
    std::vector<Vec3> offsets(count + 1, Vec3(0));
    for (int i = 1; i < count; ++i) {
        offsets[i] = normalized(looksRandom().insideSphere()) * degrees * (1 - float(i - 1) / float(count));
    }
    // `added` is this shake's part of the shared turn, and only its change is passed on. It is a
    // shared pointer because `apply` and the onKill action each copy `moveTo`.
    const auto moveTo = [shaking = engineSystem<Tweens>().shakingOf(object), added = std::make_shared<Vec3>(0)](
                            Vec3 offset) { shaking->addTurn(offset - std::exchange(*added, offset)); };
    const auto apply = [=](float t) {
        // At t = 1 the index is held at count - 1, and the mix then reaches the last offset, which
        // is 0.
        const int index = std::min(int(t * float(count)), count - 1);
        moveTo(mix(offsets[index], offsets[index + 1], t * float(count) - float(index)));
    };
    return tween(object, duration, apply).ease(Ease::Linear).onKill([=] { moveTo(Vec3(0)); });
}

}  // namespace vexa
