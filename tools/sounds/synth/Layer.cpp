/*
 * Synthesises one layer and adds it to a buffer of samples. For each stroke, `Layer::addTo` fills
 * a fresh strand with the partials, then filters it, applies the envelope, distorts it and mixes
 * it in at its start time. Phases and noise draw from the caller's random generator, so the order
 * of the calls is part of the result. Frequencies are held below half the sample rate, which the
 * filter and the oscillators rely on.
 */
#include "synth/Layer.h"

#include <algorithm>
#include <cmath>

namespace vexa::synth {
namespace {

constexpr float sampleSeconds = 1.0f / sampleRate;
/// Pitches and cut-offs move slowly enough to be worked out once for this many samples.
constexpr std::size_t controlBlock = 16;
// 19845 Hz, a little under half the sample rate, where the tangent in `filter` would grow without
// bound.
constexpr float highestFrequency = 0.45f * sampleRate;
constexpr float lowestStringFrequency = 20;

/// The factor for each sample that takes a level down by 60 dB in that time.
float fallPerSample(float seconds) {
    // Over n samples the factors multiply to 0.001 when n samples last `seconds`: 0.3 s spreads
    // the fall over 13230 samples. The lower limit of one sample keeps a time of 0 from dividing
    // by zero.
    return std::pow(0.001f, sampleSeconds / std::max(seconds, sampleSeconds));
}

float wobble(Vec2 rateAndDepth, float time) {
    return rateAndDepth.y == 0 ? 0 : rateAndDepth.y * std::sin(2 * pi * rateAndDepth.x * time);
}

/// The jump is rounded over one sample each side, which keeps high notes from aliasing.
float saw(float phase, float step) {
    // The bare ramp runs from -1 to 1 and then drops. The two corrections bring both ends to 0, so
    // the curve passes through the wrap without a jump. `step` is the part of a cycle that one
    // sample covers.
    const float ramp = 2 * phase - 1;
    if (phase < step) return ramp + (1 - phase / step) * (1 - phase / step);
    if (phase > 1 - step) return ramp - (1 - (1 - phase) / step) * (1 - (1 - phase) / step);
    return ramp;
}

float oscillate(Shape shape, float phase, float step) {
    switch (shape) {
        case Shape::Triangle: return 4 * std::abs(phase - 0.5f) - 1;
        case Shape::Saw: return saw(phase, step);
        // Two saws half a cycle apart differ by a constant: -1 in the first half and 1 in the
        // second. The shift goes up or down so that the phase stays within the cycle.
        case Shape::Square: return saw(phase, step) - saw(phase + (phase < 0.5f ? 0.5f : -0.5f), step);
        default: return std::sin(2 * pi * phase);
    }
}

/// A string: a kink and some noise run round a loop one period long and lose their edge on every lap.
void addString(Samples& samples, float frequency, Random& random) {
    // The clamp keeps the loop between about 4 and 2205 samples long, so `whole` is at least 3.
    const float period = sampleRate / std::clamp(frequency, lowestStringFrequency, highestFrequency / 2);
    const float lap = period - 0.5f;  // Averaging two samples delays by the other half.
    const auto whole = std::size_t(lap);
    const float fraction = lap - float(whole);
    Samples string(samples.size());
    for (std::size_t i = 0; i < string.size(); ++i) {
        // The first `whole + 2` samples seed the loop with a line from 0.7 down to -0.7 plus
        // noise. From there on `back` is at least 2, so the reads below stay inside the buffer.
        if (i < whole + 2) {
            string[i] = 0.7f * (1 - 2 * float(i) / float(whole + 1)) + random.range(-0.3f, 0.3f);
        } else {
            const std::size_t back = i - whole;
            // Blends the averages of two neighbouring pairs to reach a period that is no whole
            // number of samples. At 441 Hz the period is 100, `lap` 99.5, `whole` 99 and
            // `fraction` 0.5: the averages lie 99.5 and 100.5 samples back, and their middle is
            // 100.
            string[i] = mix(string[back] + string[back - 1], string[back - 1] + string[back - 2], fraction) / 2;
        }
        samples[i] += string[i];
    }
}

enum class Pass { Low, Band, High };

/// A two-pole state-variable filter, which stays stable while its cut-off moves.
void filter(Samples& samples, Pass pass, const Glide& cutoff, float resonance) {
    const float damping = 1 / std::max(resonance, 0.1f);
    float tuning = 0, scale = 0, bandState = 0, lowState = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (i % controlBlock == 0) {
            tuning = std::tan(pi * std::min(cutoff.at(float(i) * sampleSeconds), highestFrequency) * sampleSeconds);
            scale = 1 / (1 + tuning * (tuning + damping));
        }
        // `high` is solved from the input and both old states, then `band` and `low` follow from
        // it. The states may change only after that, as all three outputs belong to the same
        // sample.
        const float high = (samples[i] - (tuning + damping) * bandState - lowState) * scale;
        const float band = tuning * high + bandState;
        const float low = tuning * band + lowState;
        bandState = band + tuning * high;
        lowState = low + tuning * band;
        samples[i] = pass == Pass::Low ? low : pass == Pass::Band ? band : high;
    }
}

}  // namespace

void mixInto(Samples& to, const Samples& from, float atSeconds, float gain) {
    // A negative start counts as 0. The buffer grows if needed but does not shrink, so earlier
    // sounds keep their tails.
    const auto offset = std::size_t(std::max(atSeconds, 0.0f) * sampleRate);
    to.resize(std::max(to.size(), offset + from.size()));
    for (std::size_t i = 0; i < from.size(); ++i) to[offset + i] += from[i] * gain;
}

Glide Glide::fromNode(const Node& node) {
    const auto values = node.as<std::vector<float>>();
    if (values.size() != 1 && values.size() != 3) node.fail("expected one number, or from, to and seconds");
    // `at` divides by `to` and by `seconds`, so zeros must not get through. The check of the count
    // comes first because an empty list has no minimum.
    if (std::ranges::min(values) <= 0) node.fail("expected numbers above 0");
    return values.size() == 1 ? Glide{values[0], values[0]} : Glide{values[0], values[1], values[2]};
}

float Glide::at(float time) const {
    // Glides by ratio, as pitch is heard. `180 50 0.1` starts at 180; after 0.1 s the exponent is
    // exp(-3), about 0.05, which leaves about 53.
    return from == to ? to : to * std::pow(from / to, std::exp(-3 * time / seconds));
}

void Layer::addTo(Samples& samples, float frequency, float noteSeconds, Random& random) const {
    // Without a release the layer lasts for attack and decay, whatever the note's length: 0.302 s
    // with the defaults. With one, a `hold` above 0 replaces the note's length.
    const float held = release <= 0 ? attack + decay : hold > 0 ? hold : noteSeconds;
    for (int stroke = 0; stroke < repeat; ++stroke) {
        Samples strand(std::size_t(std::max(held + release, 0.0f) * sampleRate));
        for (float partial : partials) addPartial(strand, frequency * partial, random);
        if (lowpass) filter(strand, Pass::Low, *lowpass, resonance);
        if (bandpass) filter(strand, Pass::Band, *bandpass, resonance);
        if (highpass) filter(strand, Pass::High, *highpass, resonance);
        applyEnvelope(strand, held);
        // Distortion comes after the envelope, so the loud part is squashed most and the sound
        // gets cleaner as it fades.
        if (drive > 0) std::ranges::transform(strand, strand.begin(), [&](float x) { return std::tanh(x * drive); });
        // The root keeps the loudness about level as partials are added: four of them are each
        // mixed at half the gain.
        mixInto(samples, strand, at + float(stroke) * every, gain / std::sqrt(float(partials.size())));
    }
}

void Layer::addPartial(Samples& samples, float frequency, Random& random) const {
    // The loop's length is fixed when the string is struck, so a string takes the end of the glide
    // and has no vibrato.
    if (wave == Shape::Pluck) return addString(samples, frequency * pitch.to, random);
    if (wave == Shape::Noise) {
        for (float& sample : samples) sample += random.range(-1.0f, 1.0f);
        return;
    }
    // Several partials start at random phases, so that their peaks do not all fall together at the
    // start.
    float phase = partials.size() > 1 ? random.value() : 0, step = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (i % controlBlock == 0) {
            const float time = float(i) * sampleSeconds;
            // The upper limit keeps `step` at 0.45 or less. One subtraction is then enough to wrap
            // the phase, and the two rounded ends in `saw` cannot overlap.
            step = std::clamp(frequency * pitch.at(time) * (1 + wobble(vibrato, time)), 1.0f, highestFrequency) *
                   sampleSeconds;
        }
        samples[i] += oscillate(wave, phase, step);
        phase += step;
        if (phase >= 1) phase -= 1;
    }
}

void Layer::applyEnvelope(Samples& samples, float held) const {
    const float decayFall = fallPerSample(decay), releaseFall = fallPerSample(release);
    float decayed = 1, released = 1;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float time = float(i) * sampleSeconds;
        // The decay stops near a millionth, before the value gets into the slow range of denormal
        // numbers.
        if (time >= attack && decayed > 1e-6f) decayed *= decayFall;
        if (time >= held) released *= releaseFall;
        // With an attack of 0 the first branch is not taken, so nothing is divided by zero. After
        // the attack the level sinks from 1 towards `sustain`.
        const float level = time < attack ? time / attack : mix(sustain, 1.0f, decayed);
        samples[i] *= level * released * (1 + wobble(tremolo, time));
    }
}

}  // namespace vexa::synth
