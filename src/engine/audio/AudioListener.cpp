/*
 * Listeners join the back of the audio system's list when enabled and leave it when disabled.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/scene/ComponentType.h"

namespace vexa {

VEXA_COMPONENT(AudioListener);

void AudioListener::onEnable() {
    audio().listeners_.push_back(this);
}

void AudioListener::onDisable() {
    std::erase(audio().listeners_, this);
}

}  // namespace vexa
