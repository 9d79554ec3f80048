/*
 * Plays sources through a fixed pool of OpenAL voices. Starting a source claims a free voice and
 * readies its buffer and offset, but only the next update sets gain, looping and place and lets it
 * sound. Later updates refresh those settings and take back voices that have ended. Decoded clips
 * stay in OpenAL buffers for the mixer's life.
 */
#include "engine/audio/Mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"

namespace vexa {
namespace {

constexpr int voiceCount = 96;
constexpr int loopbackRate = 44100;

// The limiter keeps many sounds at once from clipping.
constexpr ALCint deviceSettings[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
constexpr ALCint loopbackSettings[] = {ALC_OUTPUT_LIMITER_SOFT,
                                       ALC_TRUE,
                                       ALC_FORMAT_CHANNELS_SOFT,
                                       ALC_STEREO_SOFT,
                                       ALC_FORMAT_TYPE_SOFT,
                                       ALC_FLOAT_SOFT,
                                       ALC_FREQUENCY,
                                       loopbackRate,
                                       0};

/// On a machine without a sound card the drivers print a screenful of complaints, for which they offer no switch.
ALCdevice* openDeviceQuietly() {
    // Keeps a copy of stderr, since dup2 is about to point the descriptor at /dev/null; the copy
    // restores it once the device call returns.
    const int terminal = dup(STDERR_FILENO);
    const int nowhere = ::open("/dev/null", O_WRONLY);
    if (terminal >= 0) dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(terminal, STDERR_FILENO);
    close(nowhere);
    close(terminal);
    return device;
}

bool hasEnded(ALuint voice) {
    ALint state = AL_STOPPED;
    alGetSourcei(voice, AL_SOURCE_STATE, &state);
    return state != AL_PLAYING;
}

void place(ALuint voice, const AudioSource& source, const GameObject* ears) {
    Vec3 offset{0};
    if (source.positional && ears) {
        // Undoing the listener's rotation gives the offset as its ears have it. Something 5 units
        // ahead along +z becomes (0, 0, 5) and reaches OpenAL as (0, 0, -5), its own forward. Flat
        // sources keep a zero offset and so sit on the listener.
        offset = glm::conjugate(ears->rotation()) * (source.object().position() - ears->position());
    }
    // OpenAL's listener stays at the origin, where it looks along -z.
    alSource3f(voice, AL_POSITION, offset.x, offset.y, -offset.z);
    alSourcef(voice, AL_REFERENCE_DISTANCE, source.fullVolumeDistance);
}

}  // namespace

std::unique_ptr<Mixer> Mixer::open(AudioOutput output) {
    const bool loopback = output == AudioOutput::Loopback;
    std::unique_ptr<Mixer> mixer(new Mixer);
    mixer->device_ = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : openDeviceQuietly();
    if (!mixer->device_) return nullptr;
    mixer->context_ = alcCreateContext(mixer->device_, loopback ? loopbackSettings : deviceSettings);
    // An early return destroys the half-built mixer, whose destructor closes whatever was opened.
    if (!mixer->context_ || !alcMakeContextCurrent(mixer->context_)) return nullptr;
    mixer->voices_.resize(voiceCount);
    for (Voice& voice : mixer->voices_) alGenSources(1, &voice.id);
    return mixer;
}

Mixer::~Mixer() {
    // Sources go before buffers, as OpenAL refuses to delete a buffer still attached to a source.
    for (const Voice& voice : voices_) alDeleteSources(1, &voice.id);
    for (const auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    if (context_) alcDestroyContext(context_);
    if (device_) alcCloseDevice(device_);
}

void Mixer::start(AudioSource& source, float from, float pitch) {
    stop(source);
    // Free voices have a null source, so searching for null finds one.
    Voice* voice = voiceOf(nullptr);
    if (!voice) return;
    alSourcei(voice->id, AL_BUFFER, ALint(bufferOf(*source.clip)));
    alSourcef(voice->id, AL_SEC_OFFSET, from);
    alSourcef(voice->id, AL_PITCH, pitch);
    voice->source = &source;
    voice->waiting = true;
}

void Mixer::stop(const AudioSource& source) {
    Voice* voice = voiceOf(&source);
    if (!voice) return;
    alSourceStop(voice->id);
    voice->source = nullptr;
}

void Mixer::update(const GameObject* ears, float listenerVolume) {
    for (Voice& voice : voices_) {
        // A waiting voice has not been played yet, so it is not AL_PLAYING and would otherwise be
        // taken for ended.
        if (voice.source && !voice.waiting && hasEnded(voice.id)) voice.source = nullptr;
        if (!voice.source) continue;
        const AudioSource& source = *voice.source;
        alSourcef(voice.id, AL_GAIN, clamp01(source.volume * (source.ignoreListenerVolume ? 1 : listenerVolume)));
        alSourcei(voice.id, AL_LOOPING, source.loop);
        place(voice.id, source, ears);
        if (std::exchange(voice.waiting, false)) alSourcePlay(voice.id);
    }
}

std::vector<float> Mixer::render(float seconds) {
    // Half a second gives 22050 frames; one float each for left and right makes 44100.
    const auto frames = ALCsizei(seconds * loopbackRate);
    std::vector<float> mix(std::size_t(frames) * 2);
    alcRenderSamplesSOFT(device_, mix.data(), frames);
    return mix;
}

unsigned Mixer::bufferOf(const AudioClip& clip) {
    ALuint& buffer = buffers_[&clip];
    // The map puts in 0 for a new clip, which OpenAL never hands out as a buffer name. If the read
    // throws, the entry stays 0 and the next start tries again.
    if (buffer == 0) {
        const Wave wave = clip.read();
        alGenBuffers(1, &buffer);
        alBufferData(buffer, wave.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, wave.samples.data(),
                     ALsizei(wave.samples.size() * sizeof(std::int16_t)), wave.rate);
    }
    return buffer;
}

Mixer::Voice* Mixer::voiceOf(const AudioSource* source) {
    const auto found = std::ranges::find(voices_, source, &Voice::source);
    return found == voices_.end() ? nullptr : &*found;
}

}  // namespace vexa
