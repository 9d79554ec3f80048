/*
 * Turns mixed samples into a finished wave. Reverb and rumble removal work on one channel at a
 * time; then either `wrapAround` closes a loop or `trimSilence` shortens a sound that plays once,
 * and `toWave` scales to 16 bits. The last two steps take all channels together, because a
 * separate length or level for each would break the stereo image.
 */
#include "synth/Mastering.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vexa::synth {
namespace {

// In samples. They share no factor, so that their echoes never pile up into a tone.
constexpr std::size_t wallDelays[] = {1201, 1327, 1459, 1583, 1721, 1861, 1999, 2129};
constexpr std::size_t scatterDelays[] = {601, 431, 307, 211};
constexpr std::size_t rightChannelExtra = 30;
constexpr float wallDullness = 0.4f;
constexpr float scatterFeedback = 0.6f;
/// Keeps dying echoes above the range of denormal numbers, where arithmetic crawls.
constexpr float noiseFloor = 1e-12f;

constexpr float rumbleHertz = 28;
constexpr float inaudibleFraction = 0.006f;
constexpr float fadeOutSeconds = 0.02f;

void addEchoes(Samples& room, const Samples& dry, std::size_t delay, float seconds) {
    // An echo falls by 60 dB in `seconds`, however long its delay. With 1201 samples and 1.5 s,
    // each lap keeps about 0.88.
    const float feedback = std::pow(0.001f, float(delay) / (seconds * sampleRate));
    Samples line(delay);
    float dulled = 0;
    for (std::size_t i = 0, slot = 0; i < dry.size(); ++i, slot = slot + 1 == delay ? 0 : slot + 1) {
        room[i] += line[slot];
        // This smoothing sits inside the loop, so high tones lose more on each lap than low ones,
        // as in a real room.
        dulled = mix(line[slot], dulled, wallDullness);
        line[slot] = dry[i] + dulled * feedback + noiseFloor;
    }
}

void scatter(Samples& room, std::size_t delay) {
    Samples line(delay);
    for (std::size_t i = 0, slot = 0; i < room.size(); ++i, slot = slot + 1 == delay ? 0 : slot + 1) {
        const float fed = room[i] + line[slot] * scatterFeedback;
        // Feeding forward with the opposite sign of the feedback lets all frequencies through
        // equally loud. Only their timing is smeared, which thickens the echoes without colouring
        // them.
        room[i] = line[slot] - fed * scatterFeedback;
        line[slot] = fed;
    }
}

float loudestOf(const std::vector<Samples>& channels) {
    // Starting above 0 keeps `toWave` from dividing by zero when the sound is silent.
    float loudest = noiseFloor;
    for (const Samples& channel : channels) {
        for (float sample : channel) loudest = std::max(loudest, std::abs(sample));
    }
    return loudest;
}

}  // namespace

void addReverb(Samples& samples, float amount, float seconds, bool rightChannel) {
    const std::size_t extra = rightChannel ? rightChannelExtra : 0;
    samples.resize(samples.size() + std::size_t(seconds * sampleRate));
    Samples room(samples.size());
    // The eight wall delays all read the dry signal and add up, while the scatter delays run one
    // after another over that sum.
    for (std::size_t delay : wallDelays) addEchoes(room, samples, delay + extra, seconds);
    for (std::size_t delay : scatterDelays) scatter(room, delay + extra);
    mixInto(samples, room, 0, amount / float(std::size(wallDelays)) * 2);
}

void removeRumble(Samples& samples) {
    float rumble = 0;
    for (float& sample : samples) {
        // `rumble` is a slow average that follows what lies below about 28 Hz; taking it away
        // leaves the rest.
        rumble += (sample - rumble) * (2 * pi * rumbleHertz / sampleRate) + noiseFloor;
        sample -= rumble;
    }
}

void wrapAround(Samples& samples, float seconds) {
    const auto length = std::max<std::size_t>(std::size_t(seconds * sampleRate), 1);
    // The modulo lets a tail longer than the loop itself wrap several times. A buffer that is too
    // short gets silence at its end from the `resize`.
    for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

void trimSilence(std::vector<Samples>& channels) {
    const float inaudible = loudestOf(channels) * inaudibleFraction;
    std::size_t length = 1;
    for (const Samples& channel : channels) {
        // `length` carries over from channel to channel, so the cut falls after the last audible
        // sample of any of them and they stay equally long.
        for (std::size_t i = length; i < channel.size(); ++i) {
            if (std::abs(channel[i]) > inaudible) length = i + 1;
        }
    }
    for (Samples& channel : channels) {
        channel.resize(length);
        for (std::size_t i = 0; i < length; ++i) {
            // The fade covers the last 882 samples and ends at exactly 0, which avoids a click.
            channel[i] *= clamp01(float(length - 1 - i) / (fadeOutSeconds * sampleRate));
        }
    }
}

Wave toWave(const std::vector<Samples>& channels, float peak) {
    // One scale serves all channels, so their balance stays. `peak` must not exceed 1, or the
    // rounded samples would not fit in 16 bits.
    const float scale = peak * std::numeric_limits<std::int16_t>::max() / loudestOf(channels);
    Wave wave{sampleRate, int(channels.size())};
    for (std::size_t i = 0; i < channels.front().size(); ++i) {
        for (const Samples& channel : channels) wave.samples.push_back(std::int16_t(std::lround(channel[i] * scale)));
    }
    return wave;
}

}  // namespace vexa::synth
