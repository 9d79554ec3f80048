// Reads the note notation and the chord names of docs/content.md. Time is counted in steps, 16 to the bar.
#pragma once

#include <vector>

#include "engine/core/Node.h"

namespace vexa::synth {

inline constexpr int stepsPerBar = 16;

/// A piano key, written "C4" (60, middle C), "F#3" or "Bb5".
struct Key {
    int number = 48;

    static Key fromNode(const Node& node);
    float frequency() const;
};

struct Chord {
    int root = 0;  // Semitones above C.
    bool minor = false;

    /// The key of degree 1, 3, 5, 8, 10 or 12, with the root in the octave that begins at `lowest`.
    Key keyOf(int degree, Key lowest) const;
};

/// One chord for each bar: "Dm Bb F C".
struct Chords {
    std::vector<Chord> bars;

    static Chords fromNode(const Node& node);
};

struct Note {
    enum class Kind { Key, Degree, Hit };

    Kind kind = Kind::Hit;
    int value = 0;  // The key's number or the chord's degree.
    int start = 0, length = 1;
    float strength = 1;
};

struct Phrase {
    std::vector<Note> notes;
    int steps = 0;

    static Phrase fromNode(const Node& node);
};

}  // namespace vexa::synth
