/*
 * Parses keys, chords and phrases from text and turns them into key numbers and frequencies.
 * `Phrase::fromNode` splits its text into words and hands each to `addStrokes` or `addTones`,
 * which append notes and move `Phrase::steps` on, so the notes stay in order of their start.
 * Degrees are kept as degrees here, and `Chord::keyOf` makes them keys once the chord is known.
 * Unreadable text ends in `fail` on the node it came from.
 */
#include "synth/Notation.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <sstream>

namespace vexa::synth {
namespace {

constexpr int octave = 12;

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, separator);) {
        // Empty pieces are dropped, so doubled separators do no harm.
        if (!piece.empty()) pieces.push_back(piece);
    }
    return pieces;
}

/// Of a text, or of a list of texts.
std::vector<std::string> wordsOf(const Node& node) {
    std::string joined;
    for (const std::string& line : node.as<std::vector<std::string>>()) joined += line + ' ';
    return split(joined, ' ');
}

std::optional<int> wholeNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // The number must fill the whole text: "12" is read, while "12x" and an empty text give
    // nothing.
    return error == std::errc() && end == text.end() ? std::optional(value) : std::nullopt;
}

/// Takes a letter and its sharp or flat off the front of `text`, as semitones above C.
std::optional<int> takeNoteName(std::string_view& text) {
    // The position in the string is the semitone: C is 0, D 2, E 4, F 5, G 7, A 9 and B 11.
    const std::size_t letter = text.empty() ? text.npos : std::string_view("C D EF G A B").find(text.front());
    if (letter == text.npos) return std::nullopt;
    // Case matters here: "B" is a note and "b" a flat, so "Bb" gives 10.
    const int accidental = text.substr(1).starts_with('#') ? 1 : text.substr(1).starts_with('b') ? -1 : 0;
    text.remove_prefix(accidental == 0 ? 1 : 2);
    return int(letter) + accidental;
}

std::optional<int> keyNumber(std::string_view text) {
    const auto semitones = takeNoteName(text);
    // `takeNoteName` has already removed the name, so one digit must be left as the octave. "C4"
    // gives 0 + 12 * 5 = 60 and "Bb5" gives 10 + 12 * 6 = 82.
    if (!semitones || text.size() != 1 || !wholeNumber(text)) return std::nullopt;
    return *semitones + octave * (*wholeNumber(text) + 1);
}

std::optional<int> semitonesOfDegree(int degree, bool minor) {
    switch (degree) {
        case 1: return 0;
        case 3: return minor ? 3 : 4;
        case 5: return 7;
        case 8:
        case 10:
        // Degrees 8, 10 and 12 are 1, 3 and 5 an octave up, so the inner call has a value. Degree
        // 10 of a minor chord is 12 + 3 = 15.
        case 12: return octave + *semitonesOfDegree(degree - 7, minor);
        default: return std::nullopt;
    }
}

/// A run such as "X..xo.": one stroke or rest for each character.
void addStrokes(Phrase& phrase, std::string_view strokes, int length) {
    for (char stroke : strokes) {
        const float strength = stroke == 'X' ? 1 : stroke == 'x' ? 0.6f : 0.3f;
        // A rest adds no note but still takes its steps.
        if (stroke != '.') phrase.notes.push_back({Note::Kind::Hit, 0, phrase.steps, length, strength});
        phrase.steps += length;
    }
}

void addTones(Phrase& phrase, const std::string& tones, int length, const Node& source) {
    for (const std::string& tone : split(tones, '+')) {
        if (const auto key = keyNumber(tone)) {
            phrase.notes.push_back({Note::Kind::Key, *key, phrase.steps, length});
        } else if (const int degree = wholeNumber(tone).value_or(0); semitonesOfDegree(degree, false)) {
            phrase.notes.push_back({Note::Kind::Degree, degree, phrase.steps, length});
        } else {
            source.fail("'" + tone + "' is not a note");
        }
    }
    // The steps move on once, after the loop, so tones joined by '+' start together.
    phrase.steps += length;
}

}  // namespace

Key Key::fromNode(const Node& node) {
    const auto number = keyNumber(node.text);
    if (!number) node.fail("'" + node.text + "' is not a note");
    return {*number};
}

float Key::frequency() const {
    constexpr int concertA = 69;
    // Key 60 lies nine semitones below 69, which gives about 261.6 Hz.
    return 440 * std::exp2(float(number - concertA) / octave);
}

Key Chord::keyOf(int degree, Key lowest) const {
    // C++ keeps the sign in a remainder, hence the second one. With root 0 and lowest 50 the first
    // gives -2 and the whole 10, so the root is key 60.
    const int rootAboveLowest = ((root - lowest.number) % octave + octave) % octave;
    return {lowest.number + rootAboveLowest + semitonesOfDegree(degree, minor).value()};
}

Chords Chords::fromNode(const Node& node) {
    Chords chords;
    for (const std::string& word : wordsOf(node)) {
        std::string_view rest = word;
        const auto root = takeNoteName(rest);
        // After the root only a single "m" may follow, so "Dm" passes and "C7" fails.
        if (!root || !(rest.empty() || rest == "m")) node.fail("'" + word + "' is not a chord");
        chords.bars.push_back({*root, rest == "m"});
    }
    return chords;
}

Phrase Phrase::fromNode(const Node& node) {
    Phrase phrase;
    // `length` holds until another word changes it: in "C4:4 E4" both notes last 4 steps.
    int length = 1, bar = 0;
    for (const std::string& word : wordsOf(node)) {
        if (word == "|") {
            // The check uses the total so far: the third bar line needs exactly 48 steps.
            if (phrase.steps != ++bar * stepsPerBar) node.fail("bar " + std::to_string(bar) + " is not 16 steps long");
            continue;
        }
        const std::size_t colon = word.find(':');
        // A missing or unreadable length becomes 0, which the next line rejects.
        if (colon != word.npos) length = wholeNumber(word.substr(colon + 1)).value_or(0);
        if (length <= 0 || colon == 0) node.fail("'" + word + "' is not a note and its length");
        const std::string sound = word.substr(0, colon);
        if (sound.find_first_not_of("Xxo.") == sound.npos) {
            addStrokes(phrase, sound, length);
        } else {
            addTones(phrase, sound, length, node);
        }
    }
    // `Sound::play` advances by this many steps each round and would not end with 0.
    if (phrase.steps == 0) node.fail("expected notes");
    return phrase;
}

}  // namespace vexa::synth
