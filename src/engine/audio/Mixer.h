// An open OpenAL device. It lends each sounding source a voice and keeps the voice's volume and place up to date.
// Only AudioSystem uses it.
#pragma once

#include <AL/alc.h>

#include <map>
#include <memory>
#include <vector>

#include "engine/audio/AudioSystem.h"

namespace vexa {

struct AudioClip;
class GameObject;

class Mixer {
public:
    /// Null if the output cannot be opened.
    static std::unique_ptr<Mixer> open(AudioOutput output);
    ~Mixer();

    /// The sound begins with the next `update`, at the volume and place that the frame leaves it with. It is dropped
    /// if every voice is taken.
    void start(AudioSource& source, float from, float pitch);
    /// A source must be stopped before it is destroyed.
    void stop(const AudioSource& source);
    /// Without ears, positional sources are heard flat.
    void update(const GameObject* ears, float listenerVolume);
    std::vector<float> render(float seconds);

private:
    struct Voice {
        unsigned id = 0;
        const AudioSource* source = nullptr;
        bool waiting = false;
    };

    Mixer() = default;
    unsigned bufferOf(const AudioClip& clip);
    Voice* voiceOf(const AudioSource* source);

    ALCdevice* device_ = nullptr;
    ALCcontext* context_ = nullptr;
    std::vector<Voice> voices_;
    std::map<const AudioClip*, unsigned> buffers_;
};

}  // namespace vexa
