/*
 * Tracks playback as a start time on the unscaled clock, from which position and end are worked
 * out on demand. A one-shot that has run out therefore keeps the state Playing until it is
 * stopped, so other code must ask isPlaying.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Random.h"
#include "engine/scene/Clock.h"
#include "engine/scene/ComponentType.h"

namespace vexa {

VEXA_COMPONENT(AudioSource, clip, volume, pitchSpread, loop, playOnEnable, ignoreListenerVolume, positional,
               fullVolumeDistance);

void AudioSource::play() {
    if (!clip || !running()) return;
    pitch_ = 1 + looksRandom().range(-pitchSpread, pitchSpread);
    playFrom(0);
}

void AudioSource::stop() {
    if (std::exchange(state_, State::Stopped) == State::Playing) audio().silence(*this);
}

void AudioSource::pause() {
    if (!isPlaying()) return;
    // Read before the state changes: once Paused, time() returns the old pausedAt_.
    pausedAt_ = time();
    state_ = State::Paused;
    audio().silence(*this);
}

void AudioSource::resume() {
    if (state_ == State::Paused && clip) playFrom(pausedAt_);
}

bool AudioSource::isPlaying() const {
    return state_ == State::Playing && clip && (loop || played() < clip->length);
}

float AudioSource::time() const {
    if (state_ == State::Paused) return pausedAt_;
    return isPlaying() ? float(std::fmod(played(), clip->length)) : 0;
}

void AudioSource::onEnable() {
    if (playOnEnable) play();
}

void AudioSource::onDisable() {
    stop();
}

void AudioSource::playFrom(float seconds) {
    state_ = State::Playing;
    // Back-dates the start so that played() yields the offset: 3 seconds in at pitch 1.5 means
    // started 2 seconds ago.
    startedAt_ = gameClock().realNow() - seconds / pitch_;
    audio().sound(*this, seconds, pitch_);
}

double AudioSource::played() const {
    return (gameClock().realNow() - startedAt_) * pitch_;
}

}  // namespace vexa
