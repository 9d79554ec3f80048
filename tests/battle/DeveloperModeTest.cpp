// The controller inside the whole game, in the modes that start a battle at once.
#include "battle/controller/GameController.h"
#include "battle/result/GameOver_Gui.h"
#include "battle/unit/BotInfo.h"
#include "battle/unit/BotMovement.h"
#include "setup/cameras/Camera_Head.h"
#include "setup/screens/Game_Gui.h"
#include "support/game/GameTest.h"

namespace vexa {
namespace {

class DeveloperModes : public GameTest {
protected:
    // Gives up after 10800 frames. A failed assertion returns from this helper alone, so the
    // calling test carries on after it.
    template <class Condition>
    static void stepUntil(Condition condition) {
        for (int frame = 0; frame < 180 * 60 && !condition(); ++frame) engine().step();
        ASSERT_TRUE(condition());
    }
    GameController& launchInto(StartMode mode) {
        launch({.mode = mode});
        // The instance is tested first because the hub may not be asked for before the launch has
        // created the manager.
        stepUntil([] { return Ui_Manager::instance && uiHub().gc->canPlay; });
        return *uiHub().gc;
    }
};

TEST_F(DeveloperModes, FightToTheEndAndShowNoResultScreen) {
    for (const StartMode mode : {StartMode::Profile, StartMode::Balance}) {
        GameController& gc = launchInto(mode);
        stepUntil([&] { return gc.outcome.has_value(); });
        // These 60 frames after the outcome give a result screen the time to appear. canPlay must
        // stay true here, unlike in a staged battle, where the outcome clears it.
        for (int frame = 0; frame < 60; ++frame) engine().step();
        EXPECT_GT(gc.playerBotsDied + gc.enemyBotsDied, 3);
        EXPECT_TRUE(gc.canPlay);
        EXPECT_FALSE(uiHub().gameOver_Gui->isShown());
    }
}

TEST_F(DeveloperModes, TheHeadCameraRidesOneLivingUnitAtATime) {
    GameController& gc = launchInto(StartMode::Balance);
    BotMovement &first = *gc.enemy_bots[0]->botMovement, &second = *gc.enemy_bots[1]->botMovement;
    gc.PutCameraOnBot(first.object().name);
    gc.PutCameraOnBot(second.object().name);
    EXPECT_FALSE(first.hasCameraOnHead);

    // The second unit carries the camera by now. Asking for a dead unit or for an unknown name
    // must leave it there.
    first.Die({}, 0);
    gc.PutCameraOnBot(first.object().name);
    gc.PutCameraOnBot("Nobody 0");
    EXPECT_TRUE(second.hasCameraOnHead);
    EXPECT_EQ(uiHub().currentCamera, CustomCameraType::Head);
    EXPECT_EQ(uiHub().game_Gui->cameraHead->target.get(), second.headCamera.get());
}

}  // namespace
}  // namespace vexa
