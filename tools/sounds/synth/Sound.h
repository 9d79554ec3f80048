// A whole sound as content describes it: layers that play once, parts that play notes on instruments, or both.
// The same description always renders to the same samples.
#pragma once

#include "engine/core/Resources.h"
#include "engine/core/Wave.h"
#include "synth/Layer.h"
#include "synth/Notation.h"

namespace vexa::synth {

struct Instrument {
    std::vector<Layer> layers;
    VEXA_FIELDS(Instrument, layers);

    Samples play(float frequency, float seconds, Random& random) const;
};

struct Part {
    Asset<Instrument> instrument;
    Phrase notes;
    /// The first and the last bar, counted from 1, through which the notes repeat. Without them they play once.
    std::optional<Vec2> bars;
    /// Chord degrees count from the root at or above this key.
    Key lowest;
    int transpose = 0;
    float gain = 1;
    float pan = 0;  // -1 is left, 1 is right.
    VEXA_FIELDS(Part, instrument, notes, bars, lowest, transpose, gain, pan);
};

struct Sound {
    std::vector<Layer> layers;
    std::vector<Part> parts;
    float tempo = 120;  // Beats a minute, of four steps each.
    Chords chords;
    /// Lasts exactly as long as its chords, and what rings on past the end is heard at the beginning.
    bool loop = false;
    bool stereo = false;
    float reverb = 0;
    float reverbSeconds = 1.5f;
    /// The loudest sample is scaled to this.
    float peak = 0.8f;
    VEXA_FIELDS(Sound, layers, parts, tempo, chords, loop, stereo, reverb, reverbSeconds, peak);

    static Sound fromNode(const Node& node);
    Wave render() const;

private:
    float stepSeconds() const { return 60 / tempo / 4; }
    Samples play(const Part& part, Random& random) const;
    float frequencyOf(const Note& note, int step, const Part& part) const;
};

}  // namespace vexa::synth
