/*
 * Checks a described sound and renders it to a wave. `render` plays the layers once, mixes each
 * part on top with its gain and pan, and then runs the mastering steps on the channels. `play`
 * repeats a part's phrase over its bars, and `frequencyOf` turns each note into a frequency
 * through the chord of its bar. One random generator passes through all of this, so a change in
 * the order of calls changes the samples.
 */
#include "synth/Sound.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "synth/Mastering.h"

namespace vexa::synth {

Samples Instrument::play(float frequency, float seconds, Random& random) const {
    Samples samples;
    for (const Layer& layer : layers) layer.addTo(samples, frequency, seconds, random);
    return samples;
}

Sound Sound::fromNode(const Node& node) {
    Sound sound;
    for (const Node& entry : node.children) {
        if (!readField(entry, sound)) entry.fail("unknown field");
    }
    if (sound.layers.empty() && sound.parts.empty()) node.fail("a sound needs layers or parts");
    if (sound.tempo <= 0 || sound.reverbSeconds <= 0) node.fail("tempo and reverbSeconds must be above 0");
    if (sound.peak <= 0 || sound.peak > 1) node.fail("peak must be above 0 and at most 1");
    const auto isDegree = [](const Note& note) { return note.kind == Note::Kind::Degree; };
    // The number of chords sets a loop's length, so a loop needs them even without degrees.
    bool needsChords = sound.loop;
    for (const Part& part : sound.parts) {
        if (!part.instrument || part.notes.steps == 0) node.fail("every part needs an instrument and notes");
        if (part.bars && part.bars->x < 1) node.fail("bars are counted from 1");
        needsChords |= std::ranges::any_of(part.notes.notes, isDegree);
    }
    if (needsChords && sound.chords.bars.empty()) node.fail("loops and chord degrees need chords");
    return sound;
}

Wave Sound::render() const {
    Random random;
    // At frequency 1 a layer's pitch reads as hertz. Both channels start as copies, which puts the
    // layers in the middle.
    std::vector<Samples> channels(stereo ? 2 : 1, Instrument{layers}.play(1, 0, random));
    for (const Part& part : parts) {
        const Samples played = play(part, random);
        // The roots keep the power constant across the stereo field: in the middle each side gets
        // about 0.71.
        if (stereo) mixInto(channels[1], played, 0, part.gain * std::sqrt(clamp01((1 + part.pan) / 2)));
        mixInto(channels[0], played, 0, part.gain * std::sqrt(stereo ? clamp01((1 - part.pan) / 2) : 1));
    }
    for (std::size_t side = 0; side < channels.size(); ++side) {
        if (reverb > 0) addReverb(channels[side], reverb, reverbSeconds, side == 1);
        removeRumble(channels[side]);
        // Wrapping comes after the reverb so that its tail folds into the beginning too. Four
        // chords at tempo 120 make 64 steps of 0.125 s, or 8 s.
        if (loop) wrapAround(channels[side], float(chords.bars.size() * stepsPerBar) * stepSeconds());
    }
    // Trimming a loop would change its length and fade its end, and the seam would be heard.
    if (!loop) trimSilence(channels);
    return toWave(channels, peak);
}

Samples Sound::play(const Part& part, Random& random) const {
    const int first = part.bars ? (int(part.bars->x) - 1) * stepsPerBar : 0;
    // Both bars are included: bars 3 to 5 run from step 32 up to step 80.
    const int end = part.bars ? int(part.bars->y) * stepsPerBar : part.notes.steps;
    Samples samples;
    std::map<std::pair<float, int>, Samples> takes;  // By frequency and length: most notes come many times.
    for (int round = first; round < end; round += part.notes.steps) {
        for (const Note& note : part.notes.notes) {
            const int step = round + note.start;
            // Later notes start no earlier, so the rest of the phrase can be skipped. This cuts a
            // phrase off at the end of the last bar.
            if (step >= end) break;
            const float frequency = frequencyOf(note, step, part);
            // Layers are synthesised once for each pair of frequency and length; repeats reuse the
            // samples and differ only in strength.
            Samples& take = takes[{frequency, note.length}];
            if (take.empty()) take = part.instrument->play(frequency, float(note.length) * stepSeconds(), random);
            // A player leans on the beat and never strikes twice alike.
            const float touch = (step % 4 == 0 ? 1 : 0.88f) * random.range(0.92f, 1.0f);
            mixInto(samples, take, float(step) * stepSeconds(), note.strength * touch);
        }
    }
    return samples;
}

float Sound::frequencyOf(const Note& note, int step, const Part& part) const {
    if (note.kind == Note::Kind::Hit) return 1;
    Key key{note.value};
    if (note.kind == Note::Kind::Degree) {
        // The step counts from the start of the sound, and the chords repeat when they run out:
        // with four chords, step 70 lies in the fifth bar and takes the first.
        key = chords.bars[std::size_t(step / stepsPerBar) % chords.bars.size()].keyOf(note.value, part.lowest);
    }
    // Transposing comes after the chord's key is chosen, so a note may end up below `lowest`.
    return Key{key.number + part.transpose}.frequency();
}

}  // namespace vexa::synth
