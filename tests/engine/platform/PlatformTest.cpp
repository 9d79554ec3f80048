/*
 * Checks how window system events become pointer input, how elapsed time becomes whole frames, and
 * how the main loop and the window behave on a signal or without a display.
 */
#include <SDL2/SDL_events.h>

#include <csignal>
#include <cstdlib>

#include "engine/platform/InputTranslator.h"
#include "engine/platform/MainLoop.h"
#include "engine/platform/Window.h"
#include "engine/scene/Clock.h"
#include "support/EngineTest.h"

namespace vexa {
namespace {

using PlatformTest = EngineTest;

PointerInput pointerOf(InputTranslator& translator, const SDL_Event& event) {
    // The window measures 640 by 360 but has 1280 by 720 pixels, so mouse coordinates double and y
    // is flipped: 60 becomes 720 - 120 = 600.
    return std::get<PointerInput>(translator.translate(event, {640, 360}, {1280, 720}).value());
}

TEST(InputTranslatorTest, PointersArriveInPixelsFromTheBottomAndFingersKeepTheirNumbers) {
    InputTranslator translator;
    const SDL_Event click{.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 100, .y = 60}};
    EXPECT_EQ(pointerOf(translator, click).position, Vec2(200, 600));

    const auto touch = [&](Uint32 type, SDL_FingerID finger) {
        return pointerOf(translator, {.tfinger = {.type = type, .fingerId = finger, .x = 0.25f, .y = 0.25f}});
    };
    EXPECT_EQ(touch(SDL_FINGERDOWN, 901).position, Vec2(320, 540));
    EXPECT_EQ(touch(SDL_FINGERDOWN, -2).id, 1);
    // The lifted finger still reports its number, which is free only afterwards: the next new
    // finger, 77, gets 0 while the other one keeps 1.
    EXPECT_EQ(touch(SDL_FINGERUP, 901).id, 0);
    EXPECT_EQ(touch(SDL_FINGERMOTION, -2).id, 1);
    EXPECT_EQ(touch(SDL_FINGERDOWN, 77).id, 0);
}

TEST(FramePacerTest, KeepsTimeAtAnyDisplayRateAndBoundsTheCatchUp) {
    for (const int rate : {24, 60, 144}) {
        FramePacer pacer;
        int frames = 0;
        for (int i = 0; i < rate * 10; ++i) frames += pacer.framesDue(1.0 / rate);
        EXPECT_EQ(frames, 600) << rate;
    }
    FramePacer pacer;
    // The time alternates between 2 ms too short and 2 ms too long, and each call must still yield
    // one frame.
    for (int i = 0; i < 100; ++i) ASSERT_EQ(pacer.framesDue(1.0 / 60 + (i % 2 ? 0.002 : -0.002)), 1);
    // The time beyond the bound is dropped rather than saved up, so the next call owes nothing.
    EXPECT_EQ(pacer.framesDue(30), FramePacer::maxCatchUp);
    EXPECT_EQ(pacer.framesDue(0), 0);
}

TEST_F(PlatformTest, ATerminationSignalEndsTheLoopInGoodOrder) {
    // The signal is raised from within the loop; the call has to return instead of the process
    // dying.
    runMainLoop(nullptr, [] { std::raise(SIGTERM); });
    EXPECT_GT(gameClock().frame(), 0u);
}

TEST_F(PlatformTest, WithoutADisplayAWindowIsAFatalError) {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(name);
    EXPECT_THROW(Window({}), FatalError);
}

}  // namespace
}  // namespace vexa
