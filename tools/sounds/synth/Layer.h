// One strand of a sound: an oscillator, shaped by filters and an envelope. A few layers make an effect or an
// instrument.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Random.h"

namespace vexa::synth {

inline constexpr int sampleRate = 44100;
using Samples = std::vector<float>;

/// Adds `from` to `to`, which grows as needed.
void mixInto(Samples& to, const Samples& from, float atSeconds, float gain);

/// `440`, or `180 50 0.1`: from 180 towards 50, and nearly there after 0.1 s.
struct Glide {
    float from = 1, to = 1, seconds = 1;

    static Glide fromNode(const Node& node);
    float at(float time) const;
};

enum class Shape { Sine, Triangle, Saw, Square, Pluck, Noise };
VEXA_ENUM_NAMES(Shape, Sine, Triangle, Saw, Square, Pluck, Noise)

struct Layer {
    Shape wave = Shape::Sine;
    /// Times the note's frequency; hertz in an effect or a drum.
    Glide pitch;
    /// Oscillators at these multiples of the pitch: close ones make a choir, odd ones a bell.
    std::vector<float> partials{1};
    Vec2 vibrato{0};  // Hertz, and a fraction of the pitch.
    Vec2 tremolo{0};  // Hertz, and a fraction of the volume.

    std::optional<Glide> lowpass, bandpass, highpass;  // Hertz.
    float resonance = 0.7f;
    float drive = 0;  // Distortion; 3 is rough.

    // The volume rises for `attack` seconds and sinks to the level `sustain` within `decay`. With a `release` it dies
    // away in that time once the note, or else `hold`, is over.
    float attack = 0.002f, decay = 0.3f, sustain = 0, hold = 0, release = 0;
    float gain = 1;

    float at = 0;  // Seconds before it begins.
    int repeat = 1;
    float every = 0.1f;

    VEXA_FIELDS(Layer, wave, pitch, partials, vibrato, tremolo, lowpass, bandpass, highpass, resonance, drive, attack,
                decay, sustain, hold, release, gain, at, repeat, every);

    void addTo(Samples& samples, float frequency, float noteSeconds, Random& random) const;

private:
    void addPartial(Samples& samples, float frequency, Random& random) const;
    void applyEnvelope(Samples& samples, float held) const;
};

}  // namespace vexa::synth
