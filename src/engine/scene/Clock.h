// Game time. Frames have a fixed length and physics steps are 0.02 s; the time scale stretches both.
#pragma once

#include <cstdint>

namespace vexa {

class Clock {
public:
    static constexpr float fixedDelta = 0.02f;

    /// Scaled seconds at the start of the current frame or physics step.
    float now() const { return float(inFixedStep_ ? fixedTime_ : time_); }
    /// Scaled length of the current frame or physics step.
    float delta() const { return inFixedStep_ ? fixedDelta : delta_; }
    double realNow() const { return realTime_; }
    float realDelta() const { return realDelta_; }
    std::uint64_t frame() const { return frame_; }
    /// How far the frame lies past the last physics step, 0..1, for drawing between steps.
    float stepFraction() const { return float((time_ - fixedTime_) / fixedDelta); }

    /// At 0 waits, calls, tweens and physics steps stop, while frames and input go on.
    float timeScale = 1;

    /// Sets game time to 0 with a whole physics step ahead, so that what follows does not depend on how long the
    /// program has run. Waits and calls keep their remaining time; time stamps taken earlier are void.
    void restart() { time_ = fixedTime_ = 0; }

private:
    friend class Engine;

    double time_ = 0, fixedTime_ = 0, realTime_ = 0;
    float delta_ = 0, realDelta_ = 0;
    std::uint64_t frame_ = 0;
    bool inFixedStep_ = false;
};

Clock& gameClock();

}  // namespace vexa
