// Plays a controller on the models at and below its object that no nearer animator claims. Each frame only moves
// time on, takes transitions and raises clip events; bones are worked out when a model's pose is asked for.
#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/model/ModelRenderer.h"

namespace vexa {

class Animator : public PoseSource {
public:
    Asset<AnimatorController> controller;
    float speed = 1;

    void onCreate() override;
    void onEnable() override;
    /// A disabled animator holds its pose; one whose object is deactivated starts afresh.
    void onDisable() override;

    /// Writing a parameter that the controller lacks does nothing, and reading one gives 0.
    void setBool(ParameterId id, bool value) { setFloat(id, value ? 1.0f : 0.0f); }
    void setInteger(ParameterId id, int value) { setFloat(id, float(value)); }
    void setFloat(ParameterId id, float value);
    /// Stays set until a transition uses it.
    void setTrigger(ParameterId id) { setBool(id, true); }
    bool getBool(ParameterId id) const { return getFloat(id) != 0; }
    int getInteger(ParameterId id) const { return int(getFloat(id)); }
    float getFloat(ParameterId id) const;

    bool isInitialized() const { return current_.clip != nullptr; }
    /// Back to the first state, with every parameter at its initial value.
    void rebind();
    /// Jumps to a state, at 0..1 of its clip. Throws if there is no such state.
    void play(std::string_view state, float time = 0);
    /// "" without a controller.
    std::string_view stateName() const;
    /// In a state marked `standing`: moving the object now would make it slide.
    bool standing() const { return controller && controller->states[state_].standing; }

    /// The engine calls this once a frame.
    void advance(float seconds);
    void pose(const Rig& rig, std::span<Transform> bones, PoseUse use) const override;

private:
    struct Playback {
        const Clip* clip = nullptr;
        float time = 0;        // In clip lengths since the state was entered.
        float rate = 0;        // Clip lengths a second.
        float shownAhead = 0;  // Only for the eye, so that a crowd does not breathe and run in step.
    };

    void claim(GameObject& part);
    void enter(int index, float fade);
    bool holds(const AnimatorController::Transition& transition) const;
    void takeTransition();
    void playOn(float seconds);
    void raise(const AnimationEvent& event);

    std::vector<float> values_;
    int state_ = 0;
    Playback current_, fading_;
    float fadeLeft_ = 0, fadeLength_ = 0;
    int eventsRaised_ = 0;  // Since the state was entered.
    unsigned entries_ = 0;  // Tells that a receiver has changed the state.
    std::vector<Ref<BoneAttachment>> attachments_, followers_;
};

}  // namespace vexa
