// The global volume, and the way from the sources to the loudspeaker. The engine is silent until the application
// opens an output, and stays silent if the machine has none.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Engine.h"

namespace vexa {

class AudioListener;
class AudioSource;
class Mixer;

enum class AudioOutput {
    Device,
    Loopback,  // Mixes only on request, into memory.
};

class AudioSystem : public System {
public:
    AudioSystem();
    ~AudioSystem() override;

    /// Call it before the first scene: what plays already stays unheard. False, and logged, if there is no output.
    bool open(AudioOutput output = AudioOutput::Device);
    /// The next stretch of a loopback's mix, left and right interleaved.
    std::vector<float> hear(float seconds);

    /// Scales every source that does not ignore it.
    float listenerVolume = 1;

    void lateUpdate() override;

private:
    friend class AudioListener;
    friend class AudioSource;

    void sound(AudioSource& source, float from, float pitch);
    void silence(const AudioSource& source);

    std::unique_ptr<Mixer> mixer_;
    std::vector<AudioListener*> listeners_;
};

inline AudioSystem& audio() {
    return engineSystem<AudioSystem>();
}

}  // namespace vexa
