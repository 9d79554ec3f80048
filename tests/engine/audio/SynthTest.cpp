/*
 * Renders sounds from short text descriptions and measures the samples, then checks the error
 * messages for faulty descriptions and the levels and ends of the baked sound files. Pitch is
 * tested by comparing the strength at the expected frequency with that a quarter tone to either
 * side, so instruments of different timbre can share one test.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <complex>

#include "engine/core/Error.h"
#include "synth/Sound.h"

namespace vexa {
namespace {

Wave render(const std::string& fields) {
    // The counter gives each description its own document name, so no render meets the text of an
    // earlier one.
    static int count = 0;
    const std::string name = "Sound" + std::to_string(++count);
    resources::define(name + ".vx", name + " { " + fields + " }");
    return resources::document(name).as<synth::Sound>().render();
}

/// How strong that frequency is in the fifth of a second that begins at `from`.
double strengthOf(const Wave& wave, double hertz, double from) {
    std::complex<double> sum;
    for (int i = 0; i < wave.rate / 5; ++i) {
        // Correlates the samples with a rotating complex number, whose absolute sum does not
        // depend on the phase of the note. Over 0.2 seconds this separates frequencies about 5 Hz
        // apart, and the closest pair compared, at 277.2 Hz, is 8 Hz apart.
        sum += std::polar(1.0, 2 * pi * hertz * i / wave.rate) * double(wave.samples.at(int(from * wave.rate) + i));
    }
    return std::abs(sum);
}

TEST(Synth, NotesAndChordDegreesSoundInTuneAndOnTime) {
    for (const std::string instrument : {"Flute", "Harp", "Horn"}) {
        const Wave wave = render("tempo = 120; chords = \"C Bbm\"; parts = [{ instrument = instruments." + instrument +
                                 "; lowest = G3; notes = \"A4:4 F#5 . 3 | 3 8\" }]");
        // A length of 4 carries over to the following notes and lasts half a second at tempo 120;
        // the dot takes its time too. Degrees count from the chord root found upwards from G3: 3
        // is E4 in C but D flat 4 in Bbm, where 8 is B flat 4.
        const std::pair<double, double> expected[] = {{0, 440}, {0.5, 740}, {1.5, 329.6}, {2, 277.2}, {2.5, 466.2}};
        for (const auto& [time, hertz] : expected) {
            for (const double quarterTone : {0.971, 1.029}) {
                EXPECT_GT(strengthOf(wave, hertz, time), 2 * strengthOf(wave, hertz * quarterTone, time))
                    << instrument << " at " << time;
            }
        }
    }
}

TEST(Synth, MistakesAreNamed) {
    const auto playing = [](const std::string& notes) {
        return "parts = [{ instrument = instruments.Harp; notes = \"" + notes + "\" }]";
    };
    // In the first case the second bar holds 8 + 4 = 12 steps instead of 16.
    const std::pair<std::string, std::string> cases[] = {
        {playing("C4:16 | C4:8 D4:4 |"), "bar 2 is not 16"},
        {playing("H4"), "'H4' is not a note"},
        {playing("C4:0"), "'C4:0'"},
        {playing("1 5"), "need chords"},
        {playing("1") + "; chords = \"C7\"", "'C7' is not a chord"},
        {"layers = [{ pitch = 100 50 }]", "from, to and seconds"},
        {"peak = 0.5", "needs layers or parts"},
    };
    for (const auto& mistake : cases) {
        EXPECT_THAT([&] { render(mistake.first); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(mistake.second)));
    }
}

TEST(Synth, BakedSoundsNeitherClipNorClick) {
    int loops = 0;
    for (const std::string& file : resources::list("sounds/")) {
        if (!file.ends_with(".wav")) continue;
        SCOPED_TRACE(file);
        const Wave wave = Wave::decode(resources::read(file), file);
        const auto [lowest, highest] = std::ranges::minmax(wave.samples);
        // Widening to int matters, since the negative of -32768 does not fit a 16-bit sample.
        EXPECT_THAT(std::max<int>(-lowest, highest), testing::AllOf(testing::Gt(8000), testing::Lt(30000)));

        const bool loop = resources::document(file.substr(0, file.rfind('.'))).get("loop", false);
        const int last = wave.samples[wave.samples.size() - wave.channels];
        // A loop's last sample must lie within 400 of its first, where playback jumps back. Other
        // sounds must end on exactly 0.
        EXPECT_NEAR(last, loop ? wave.samples.front() : 0, loop ? 400 : 0);
        loops += loop;
    }
    // A new looping sound changes this count. It also keeps an empty folder from passing.
    EXPECT_EQ(loops, 3);
}

}  // namespace
}  // namespace vexa
