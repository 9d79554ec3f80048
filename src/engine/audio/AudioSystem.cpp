/*
 * Forwards the sources' starts and stops to the mixer, and updates it late in the frame with the
 * newest listener's object. Without a mixer these calls do nothing.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"

namespace vexa {

AudioSystem::AudioSystem() : System(Stage::Audio) {}

AudioSystem::~AudioSystem() = default;

bool AudioSystem::open(AudioOutput output) {
    // The old mixer goes first, as its destructor clears the current context, which would
    // otherwise undo the new one's.
    mixer_.reset();
    mixer_ = Mixer::open(output);
    if (!mixer_) log::info("No sound device: the game is silent");
    return mixer_ != nullptr;
}

std::vector<float> AudioSystem::hear(float seconds) {
    return mixer_ ? mixer_->render(seconds) : std::vector<float>();
}

void AudioSystem::lateUpdate() {
    if (mixer_) mixer_->update(listeners_.empty() ? nullptr : &listeners_.back()->object(), listenerVolume);
}

void AudioSystem::sound(AudioSource& source, float from, float pitch) {
    if (mixer_) mixer_->start(source, from, pitch);
}

void AudioSystem::silence(const AudioSource& source) {
    if (mixer_) mixer_->stop(source);
}

}  // namespace vexa
