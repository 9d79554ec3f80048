/*
 * Steps animators through their controllers' states and works out bone poses from the clips they
 * play. AnimationSystem calls advance, which takes at most one transition, then moves time on and
 * raises the events it passes, and last lets the followers catch up. pose changes nothing: it
 * samples the current clip at the time reached so far, blended with the one fading out. values_
 * runs parallel to the controller's parameters, and rebind has to fill it before any state is
 * entered.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/model/BoneAttachment.h"
#include "engine/scene/Clock.h"
#include "engine/scene/ComponentType.h"

namespace vexa {

VEXA_COMPONENT(Animator, controller, speed);

namespace {

class AnimationSystem : public System {
public:
    AnimationSystem() : System(Stage::Animation) {}

    void update() override {
        const float seconds = gameClock().delta();
        if (seconds <= 0) return;
        animators.forEach([&](Animator& animator) { guarded([&] { animator.advance(seconds); }); });
    }

    RunningList<Animator> animators;
};

Transform blend(const Transform& from, const Transform& to, float t) {
    return {glm::mix(from.position, to.position, t), slerp(from.rotation, to.rotation, t),
            glm::mix(from.scale, to.scale, t)};
}

/// Puts a hand at `place` and bends its arm to it, elbow down and out. An arm that is too short stretches.
void reach(const Rig& rig, std::span<Transform> bones, int hand, const Transform& place) {
    const int lower = rig.bones[hand].parent, upper = rig.bones[lower].parent;
    const Transform& trunk = bones[rig.bones[upper].parent];
    const Vec3 shoulder = rig.bones[upper].offset, along = normalized(place.position - shoulder);
    const float distance = std::max(glm::distance(shoulder, place.position), 0.01f);
    const float upperLength = glm::length(rig.bones[lower].offset), lowerLength = glm::length(rig.bones[hand].offset);
    // Arms of 0.3 + 0.3 that must span 0.9 stretch by 1.5 to 0.45 each. toElbow is then 0.45 too,
    // so the arm is straight.
    const float stretch = std::max(1.0f, distance / (upperLength + lowerLength));
    const float a = upperLength * stretch, b = lowerLength * stretch;
    // By the law of cosines, this is how far along the line from shoulder to hand the elbow lies.
    // With 0.3 and 0.3 over a distance of 0.4 it is 0.2, and the elbow stands sqrt(0.09 - 0.04),
    // about 0.22, off that line.
    const float toElbow = (a * a - b * b + distance * distance) / (2 * distance);
    const Vec3 hint(shoulder.x < 0 ? -0.7f : 0.7f, -0.5f, -0.6f);
    const Vec3 out = normalized(hint - along * glm::dot(hint, along));
    const Vec3 elbow = shoulder + along * toElbow + out * std::sqrt(std::max(0.0f, a * a - toElbow * toElbow));
    const auto limb = [&](Vec3 from, Vec3 to) {
        const Vec3 up = normalized(from - to);
        return trunk * Transform{from, lookRotation(up * glm::dot(out, up) - out, up), {1, stretch, 1}};
    };
    bones[upper] = limb(shoulder, elbow);
    bones[lower] = limb(elbow, place.position);
    bones[hand] = trunk * place;
}

}  // namespace

void Animator::onCreate() {
    claim(object());
    // A parameter written before this has already set the animator up, and a second rebind would
    // wipe its value.
    if (!isInitialized()) rebind();
}

void Animator::onEnable() {
    engineSystem<AnimationSystem>().animators.add(*this);
}

void Animator::onDisable() {
    engineSystem<AnimationSystem>().animators.remove(*this);
    if (!object().active()) rebind();
}

void Animator::claim(GameObject& part) {
    if (&part != &object() && part.get<Animator>()) return;
    if (auto* renderer = part.get<ModelRenderer>()) renderer->poseSource = this;
    if (auto* attachment = part.get<BoneAttachment>()) {
        attachments_.emplace_back(attachment);
        if (attachment->everyFrame) followers_.emplace_back(attachment);
    }
    for (GameObject* child : part.children()) claim(*child);
}

void Animator::setFloat(ParameterId id, float value) {
    if (!isInitialized()) rebind();
    const int index = controller ? controller->findParameter(id) : -1;
    if (index >= 0) values_[index] = value;
}

float Animator::getFloat(ParameterId id) const {
    const int index = controller ? controller->findParameter(id) : -1;
    if (index < 0) return 0;
    return isInitialized() ? values_[index] : controller->parameters[index].initial;
}

void Animator::rebind() {
    if (!controller) return;
    values_.clear();
    for (const auto& parameter : controller->parameters) values_.push_back(parameter.initial);
    // Set before enter, because behaviours run there first: one that writes a parameter would
    // otherwise find the animator uninitialized and call rebind again without end.
    current_.clip = controller->states[0].clips[0].get();
    enter(0, 0);
}

void Animator::play(std::string_view state, float time) {
    const int index = controller ? controller->findState(state) : -1;
    if (index < 0) throw Error(object().path() + " has no animation state '" + std::string(state) + "'");
    if (!isInitialized()) rebind();
    enter(index, 0);
    current_.time = time;
    // Events before the starting point count as raised. With events at 0.2, 0.5 and 0.8, starting
    // at 0.5 counts one, so the event at 0.5 is still to come.
    eventsRaised_ = int(std::ranges::count_if(current_.clip->events, [&](const auto& e) { return e.time < time; }));
}

std::string_view Animator::stateName() const {
    return controller ? controller->states[state_].name : std::string_view();
}

void Animator::enter(int index, float fade) {
    const AnimatorController::State& state = controller->states[index];
    for (const auto& behaviour : state.behaviours) behaviour->onStateEnter(*this);
    // Read after the behaviours have run, so that they can set it. Fractions are cut off, and 5
    // with three clips is held to index 2 below.
    const int choice = state.chooser < 0 ? 0 : int(values_[state.chooser]);
    // A state that is left before it has half faded in is dropped, so that the pose does not jump to it.
    if (fadeLeft_ <= fadeLength_ / 2) fading_ = current_;
    fadeLeft_ = fadeLength_ = fade;
    current_ = {state.clips[std::clamp(choice, 0, int(state.clips.size()) - 1)].get()};
    if (current_.clip->loop && current_.clip->events.empty()) current_.shownAhead = looksRandom().range(0.0f, 1.0f);
    state_ = index;
    eventsRaised_ = 0;
    ++entries_;
}

bool Animator::holds(const AnimatorController::Transition& transition) const {
    using Test = AnimatorController::Condition::Test;
    if (transition.exitTime && current_.time < *transition.exitTime) return false;
    return std::ranges::all_of(transition.conditions, [&](const AnimatorController::Condition& condition) {
        const float value = values_[condition.parameter];
        switch (condition.test) {
            case Test::Equal: return value == condition.value;
            case Test::NotEqual: return value != condition.value;
            case Test::Less: return value < condition.value;
            case Test::Greater: return value > condition.value;
        }
        return false;
    });
}

void Animator::takeTransition() {
    for (const auto& transition : controller->states[state_].transitions) {
        if (!holds(transition)) continue;
        // Triggers are used up before enter, so one that a behaviour sets on the way in survives
        // for a later transition. Triggers of transitions not taken stay set.
        for (const auto& condition : transition.conditions) {
            if (controller->parameters[condition.parameter].isTrigger) values_[condition.parameter] = 0;
        }
        return enter(transition.target, transition.fade);
    }
}

void Animator::advance(float seconds) {
    if (!isInitialized()) return;
    takeTransition();
    playOn(seconds * speed);
    for (const auto& follower : followers_) {
        if (follower) follower->follow();
    }
}

void Animator::playOn(float seconds) {
    const AnimatorController::State& state = controller->states[state_];
    const Clip& clip = *current_.clip;
    const float multiplier = state.speedParameter < 0 ? 1 : values_[state.speedParameter];
    // A speed of 1.5 on a clip of 2 seconds gives 0.75 clip lengths a second. A negative speed
    // stands still instead of running backwards.
    current_.rate = std::max(0.0f, state.speed * multiplier) / clip.length;
    fadeLeft_ = std::max(0.0f, fadeLeft_ - seconds);
    fading_.time += fading_.rate * seconds;

    const float end = current_.time + current_.rate * seconds;
    const int count = int(clip.events.size());
    const unsigned entry = entries_;
    while (count > 0 && (clip.loop || eventsRaised_ < count)) {
        // eventsRaised_ counts on through the rounds of a loop. With events at 0.25 and 0.75, a
        // count of 3 means the second event of round 1, due at 1.75.
        const AnimationEvent& event = clip.events[eventsRaised_ % count];
        const int rounds = eventsRaised_ / count;
        const float due = float(rounds) + event.time;
        if (due > end) break;
        // Receivers see the pose of the event's own moment, however long the frame is.
        current_.time = due;
        ++eventsRaised_;
        raise(event);
        // A receiver may have entered a state, even this same one, or switched the animator off.
        // The time it left must stand, so the rest of the frame is dropped.
        if (entries_ != entry || !enabled()) return;
    }
    current_.time = end;
}

void Animator::raise(const AnimationEvent& event) {
    for (const auto& attachment : attachments_) {
        if (attachment) attachment->follow();
    }
    // Goes by index and reads the size anew, because a receiver may add components and so move the
    // list.
    for (std::size_t i = 0; i < object().components().size(); ++i) {
        auto* receiver = dynamic_cast<AnimationEventReceiver*>(object().components()[i].get());
        if (receiver) guarded([&] { receiver->onAnimationEvent(event); });
    }
}

void Animator::pose(const Rig& rig, std::span<Transform> bones, PoseUse use) const {
    if (!isInitialized()) return;
    const auto sample = [use](const Playback& playback, int bone) {
        return playback.clip->sample(bone, playback.time + (use == PoseUse::Drawing ? playback.shownAhead : 0));
    };
    // A parent must come before its children in the rig, since they build on its finished
    // transform.
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const Rig::Bone& bone = rig.bones[i];
        Transform local = sample(current_, bone.id);
        // The weight is the share of the clip being left, falling from 1 to 0. The test also keeps
        // a fade of length 0 from dividing by 0.
        if (fadeLeft_ > 0) local = blend(local, sample(fading_, bone.id), fadeLeft_ / fadeLength_);
        // For such a bone the clip's position is a place in the trunk's space, not a shift from
        // rest. Without one the hand hangs from its arm like other bones.
        if (bone.reaches && local.position != Vec3(0)) {
            reach(rig, bones, int(i), local);
            continue;
        }
        local.position += bone.offset;
        bones[i] = bone.parent < 0 ? local : bones[bone.parent] * local;
    }
}

}  // namespace vexa
