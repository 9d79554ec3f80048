/*
 * Checks how long particle systems play and how many particles their clouds hold. A cloud moves on
 * only when asked, so particlesOf advances it before counting.
 */
#include "engine/render/passes/ParticleCloud.h"
#include "engine/scene/Clock.h"
#include "support/EngineTest.h"

namespace vexa {
namespace {

class ParticleTest : public EngineTest {
protected:
    static int particlesOf(std::string_view name) {
        ParticleCloud& cloud = ParticleCloud::of(find<ParticleSystem>(name));
        cloud.advance();
        return cloud.size();
    }
};

TEST_F(ParticleTest, PlaysInScaledTimeUntilItsLastParticleIsGone) {
    loadScene("Fx { +ParticleSystem { playOnAwake = false; effect = { duration = 1; A { rate = 5; life = 0.5 } } } }");
    auto& system = find<ParticleSystem>("Fx");
    EXPECT_FALSE(system.isPlaying());

    system.play();
    gameClock().timeScale = 0;
    // With the time scale at 0 these three seconds do not count. The effect lasts 1 + 0.5 = 1.5,
    // which at double speed falls between 0.7 and 0.8 seconds.
    run(3);
    gameClock().timeScale = 1;
    system.playbackSpeed = 2;
    run(0.7f);
    EXPECT_TRUE(system.isPlaying());
    run(0.1f);
    EXPECT_FALSE(system.isPlaying());
}

TEST_F(ParticleTest, ACloudThatNobodyDrewCatchesUpAndAStoppedLoopRunsOut) {
    loadScene(R"(
        Watched {
            +ParticleSystem { effect = { loop = true; A { rate = 10; life = 1 }; B { burst = 2; hold = true } } }
        }
    )");
    instantiate(find("Watched")).name = "Unseen";
    // A particle is born every 6 frames, so frame 303 lies midway between two births and the count
    // is not on an edge. Ten from A and the two held ones make 12.
    for (int frame = 0; frame < 303; ++frame) {
        step();
        particlesOf("Watched");
    }
    EXPECT_EQ(particlesOf("Watched"), 12);
    EXPECT_EQ(particlesOf("Unseen"), 12);

    find<ParticleSystem>("Watched").stop();
    run(0.5f);
    // The held pair ends with the stop, and half of A's ten have outlived their second.
    EXPECT_EQ(particlesOf("Watched"), 5);
    run(0.6f);
    EXPECT_FALSE(find<ParticleSystem>("Watched").isPlaying());
}

TEST_F(ParticleTest, RefusesAnEmitterThatCannotBeDrawn) {
    // Such effects are refused on loading, before anything is drawn.
    EXPECT_THROW(loadScene("Fx { +ParticleSystem { effect = { A { life = 0 } } } }"), ContentError);
    EXPECT_THROW(loadScene("Fx { +ParticleSystem { effect = { A { colors = [] } } } }"), ContentError);
}

}  // namespace
}  // namespace vexa
