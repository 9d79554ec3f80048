// Plays one clip, flat or from its object's place. Whether it is playing follows the engine's unscaled clock and never
// the device, so the game behaves the same without one. Disabling the source stops it.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Resources.h"
#include "engine/scene/Component.h"

namespace vexa {

class AudioSource : public Component {
public:
    Asset<AudioClip> clip;
    float volume = 1;
    /// Each play is up to this fraction faster or slower, so that many at once do not sound like one.
    float pitchSpread = 0;
    bool loop = false;
    bool playOnEnable = false;
    bool ignoreListenerVolume = false;
    /// Heard from the object's place, by the `AudioListener`. Needs a mono clip.
    bool positional = false;
    /// A positional source is at full volume up to this distance and at half of it twice as far away.
    float fullVolumeDistance = 30;

    /// From the beginning, also when it is playing already. Does nothing without a clip or while not running.
    void play();
    void stop();
    void pause();
    /// Goes on from where `pause` stopped it.
    void resume();
    /// False while paused.
    bool isPlaying() const;
    /// Seconds into the clip; 0 when stopped.
    float time() const;

    void onEnable() override;
    void onDisable() override;

private:
    enum class State { Stopped, Playing, Paused };

    void playFrom(float seconds);
    double played() const;

    State state_ = State::Stopped;
    double startedAt_ = 0;
    float pausedAt_ = 0;
    float pitch_ = 1;
};

}  // namespace vexa
