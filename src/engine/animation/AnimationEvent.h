// A named moment in a clip, and the interface of the components that hear it.
#pragma once

#include <string>

namespace vexa {

struct AnimationEvent {
    float time = 0;  // 0..1 of the clip.
    std::string name;
    int argument = 0;
};

/// A component that also derives from this hears every event of the animator on its object.
class AnimationEventReceiver {
public:
    virtual void onAnimationEvent(const AnimationEvent& event) = 0;

protected:
    ~AnimationEventReceiver() = default;
};

}  // namespace vexa
