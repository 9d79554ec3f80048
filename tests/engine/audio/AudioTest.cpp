/*
 * Plays a generated beep through a source and judges it in two ways: by the source's own state and
 * time, and by the peaks of the mixed output. The tests that listen open the loopback output
 * before loading the scene, while the clock test opens none. The beep is loud in its first half
 * and silent in its second, so the expected loudness follows from how many seconds have been run.
 */
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/Clock.h"
#include "support/EngineTest.h"

namespace vexa {
namespace {

/// Half a second of tone and half a second of silence, so that the place in the clip can be heard.
Wave beep() {
    Wave wave;
    wave.samples.resize(wave.rate);
    // The amplitude of 12000 is about 0.37 of full scale. The samples that the loop leaves out
    // keep the zeros from resize().
    for (int i = 0; i < wave.rate / 2; ++i) wave.samples[i] = std::int16_t(12000 * std::sin(float(i) * 0.06f));
    return wave;
}

// A gap between the two limits keeps a faint remainder from passing as either sound or silence.
constexpr float audible = 0.05f;
constexpr float silent = 0.001f;

class AudioTest : public EngineTest {
protected:
    AudioSource& load(const std::string& fields = "") {
        // The clip is defined before the scene that names it is loaded.
        resources::define("beep.wav", beep().encode());
        loadScene("Ears { +AudioListener {} }; Source { +AudioSource { clip = beep; " + fields + " } }");
        return find<AudioSource>("Source");
    }

    /// Runs the game and the mix for a while, and gives the left and right peaks of the last frame.
    Vec2 listen(float seconds = 0.1f) {
        Vec2 peaks{0};
        for (float time = 0; time < seconds; time += Engine::frameLength) {
            step();
            const std::vector<float> mix = audio().hear(Engine::frameLength);
            // Starting again from zero in each frame drops earlier peaks, so a sound that has just
            // stopped does not count. Even samples are left and odd ones right.
            peaks = Vec2(0);
            for (std::size_t i = 0; i < mix.size(); ++i) peaks[i % 2] = std::max(peaks[i % 2], std::abs(mix[i]));
        }
        return peaks;
    }
};

TEST_F(AudioTest, PlayingFollowsTheUnscaledClockWithoutADevice) {
    AudioSource& source = load();
    gameClock().timeScale = 0;
    source.play();
    run(0.9f);
    EXPECT_TRUE(source.isPlaying());
    // Playing again starts from the beginning: 0.9 + 0.5 would have passed the end of the one
    // second clip. The two paused seconds don't count, so 0.5 + 0.4 gives the 0.9 expected below.
    source.play();
    run(0.5f);
    source.pause();
    run(2);
    EXPECT_FALSE(source.isPlaying());
    source.resume();
    run(0.4f);
    EXPECT_NEAR(source.time(), 0.9f, 0.02f);
    run(0.2f);
    EXPECT_FALSE(source.isPlaying());
    source.resume();
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, ALoopSoundsAgainUntilItsObjectGoes) {
    ASSERT_TRUE(audio().open(AudioOutput::Loopback));
    AudioSource& source = load("loop = true; playOnEnable = true");
    // 0.8 seconds is in the silent half. Another 0.3 makes 1.1, which is 0.1 into the tone of the
    // second pass.
    EXPECT_LT(listen(0.8f).x, silent);
    EXPECT_GT(listen(0.3f).x, audible);
    EXPECT_TRUE(source.isPlaying());
    source.object().destroy();
    EXPECT_LT(listen().x, silent);
}

TEST_F(AudioTest, APausedSoundGoesOnWhereItStopped) {
    ASSERT_TRUE(audio().open(AudioOutput::Loopback));
    AudioSource& source = load("playOnEnable = true");
    listen(0.3f);
    source.pause();
    EXPECT_LT(listen().x, silent);
    source.resume();
    EXPECT_GT(listen().x, audible);
    // 0.3 + 0.1 + 0.2 = 0.6 is in the silent half. Had resume() started over, this would be at 0.3
    // and still audible.
    EXPECT_LT(listen(0.2f).x, silent);
}

TEST_F(AudioTest, TheListenerVolumeSparesSourcesThatIgnoreIt) {
    ASSERT_TRUE(audio().open(AudioOutput::Loopback));
    AudioSource& source = load("playOnEnable = true");
    audio().listenerVolume = 0;
    EXPECT_LT(listen().x, silent);
    source.ignoreListenerVolume = true;
    EXPECT_GT(listen().x, audible);
}

TEST_F(AudioTest, APositionalSoundComesFromItsSideAndFadesWithDistance) {
    ASSERT_TRUE(audio().open(AudioOutput::Loopback));
    AudioSource& source = load("playOnEnable = true; positional = true; fullVolumeDistance = 10");
    source.object().setPosition({10, 0, 0});
    const Vec2 right = listen();
    EXPECT_GT(right.y, 3 * right.x);
    source.object().setPosition({40, 0, 0});
    // At 40, four times the full volume distance of 10, a quarter of the volume is left.
    EXPECT_NEAR(listen().y, right.y / 4, 0.01f);
    source.object().setPosition({0, 0, 10});
    // The turn carries the listener's right side from +x to -z, so a source at +z is now on the
    // left.
    find("Ears").setEuler({0, 90, 0});
    const Vec2 left = listen();
    EXPECT_GT(left.x, 3 * left.y);
}

TEST_F(AudioTest, VoicesComeBackWhenTheirSoundsEnd) {
    ASSERT_TRUE(audio().open(AudioOutput::Loopback));
    AudioSource& source = load();
    for (int i = 0; i < 200; ++i) instantiate(source.object()).require<AudioSource>().play();
    // 200 beeps at 0.37 would add up to about 73, so the mix has to hold them within 1.
    EXPECT_LE(listen().x, 1) << "the crowd clips";
    listen(1.5f);
    source.play();
    EXPECT_GT(listen(0.4f).x, silent);
}

TEST(Wave, RefusesDamagedFiles) {
    const std::string whole = beep().encode();
    EXPECT_EQ(Wave::decode(whole, "beep").samples, beep().samples);
    // Nothing at all, a cut within the header, a cut within the samples, and a wrong first letter.
    for (const std::string& bytes :
         {std::string(), whole.substr(0, 20), whole.substr(0, 1000), "X" + whole.substr(1)}) {
        EXPECT_THROW(Wave::decode(bytes, "beep"), ContentError);
    }
}

}  // namespace
}  // namespace vexa
