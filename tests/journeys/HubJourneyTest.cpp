/*
 * Plays through the hub screens the way a player would: dialogs, back key, army set-up, pause and
 * camera controls, checking what is shown and what the level and battle objects hold. The fixture
 * brings a game as far as the lobby or the set-up screen, and each test goes on from there with
 * taps, drags, key presses and stretches of run time. Screen changes take time, so a test lets the
 * game settle before it looks at which screen is open. Some steps call the hub directly instead of
 * tapping, to reach states that a tap alone would not give.
 */
#include <gmock/gmock.h>

#include "battle/controller/GameController.h"
#include "battle/unit/AllReferencesManager.h"
#include "battle/unit/BotInfo.h"
#include "engine/render/Camera.h"
#include "engine/scene/Clock.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "lobby/ranking/Rank_Gui.h"
#include "lobby/shop/InApp_Gui.h"
#include "net/protocol/Prop.h"
#include "setup/Level_Manager.h"
#include "setup/cameras/Camera_Best.h"
#include "setup/cameras/Camera_Head.h"
#include "setup/cameras/Camera_SetupArmy.h"
#include "setup/screens/Game_Gui.h"
#include "setup/screens/InfoPanel_Manager.h"
#include "setup/screens/Pause_Gui.h"
#include "setup/screens/SetUpArmy_Gui.h"
#include "support/game/GameTest.h"
#include "ui/dialog/Message_Gui.h"
#include "ui/hub/Animation_Gui.h"
#include "ui/lobby/Main_Gui.h"

namespace vexa {
namespace {

using testing::ElementsAre;

// The short accessors go through uiHub() at every call and keep no pointer, so they are of use
// only after a launch.
class HubJourney : public GameTest {
protected:
    // The two wins are recorded on the server before the login, so the player arrives with them.
    // They leave 1-3 as the last open level, which the level arrow test counts on.
    Player& inLobby(Settings settings = {}) {
        Player& player = launch(std::move(settings));
        player.server().winLevels(player.id(), 2);
        player.logIn();
        return player;
    }
    // The mode has to be set before the set-up screen is opened, because opening it in Custom or
    // Levels gives a different screen to test.
    Player& inSetUp(GameMode mode, Settings settings = {}) {
        Player& player = inLobby(std::move(settings));
        levels().gameMode = mode;
        uiHub().OpenSetUpArmy();
        player.settle();
        return player;
    }
    static Level_Manager& levels() { return *uiHub().level_Manager; }
    static SetUpArmy_Gui& setUp() { return *uiHub().setUpArmy_Gui; }
    static Game_Gui& hud() { return *uiHub().game_Gui; }
    // Projects a point on the ground (height 0) through the main camera as it stands at that
    // moment. A result taken before the camera moves no longer matches the same spot afterwards.
    static Vec2 onScreen(float x, float z) { return Vec2(Camera::main()->worldToScreenPoint({x, 0, z})); }
};

// The counter tells which action ran: a yes adds 1 and the inner no adds 10. It has to end at 0,
// because the last question replaces the one before it and is itself answered with no, for which
// it was given no action.
TEST_F(HubJourney, TheDialogPagesRewardsAndRunsEachActionOnce) {
    Player& player = inLobby();
    Message_Gui& dialog = *uiHub().message_Gui;
    int runs = 0;
    dialog.OpenOKMessage("", [&] { ++runs; });
    dialog.OpenRewardMessage({}, [&] { ++runs; });
    EXPECT_FALSE(dialog.isShown());

    // Seven rewards need two pages. Six fill the first, three of them in UpBox, and the seventh
    // stands alone in MidBox after one confirm. Its id 7 has no known name, so the text for an
    // unrecognised item appears.
    std::vector<pb::Prop> props(6, {.Id = 10001, .Num = 5});
    props.push_back({.Id = 7});
    // The action runs on the confirm that leaves the last page, and it opens a dialog from inside
    // the dialog's own callback. That new question must survive the closing of the reward pages.
    dialog.OpenRewardMessage(props, [&] {
        dialog.OpenYesNoMessage(
            "再来？", [&] { ++runs; }, [&] { runs += 10; });
    });
    player.step();
    EXPECT_THAT(player.texts(dialog.UpBox), ElementsAre("金币 5", "金币 5", "金币 5"));
    player.confirm();
    EXPECT_THAT(player.texts(dialog.MidBox), ElementsAre("未识别"));
    player.confirm();
    dialog.OpenYesNoMessage("换一个问题", [&] { ++runs; });
    player.tap(dialog.no_Btn);
    EXPECT_EQ(runs, 0);
    EXPECT_FALSE(dialog.isShown());
}

TEST_F(HubJourney, TheBackKeyLeavesScreensAndThenAsksToQuit) {
    Player& player = inLobby();
    Ui_Manager& hub = uiHub();
    hub.OpenPanel(*hub.main_Gui, *hub.inApp_Gui);
    player.step(5);
    // Only five frames have passed, so the change to the shop is still under way when this one
    // starts from the same main screen.
    hub.OpenPanel(*hub.main_Gui, *hub.rank_Gui);
    // Changing the panel and recording which screen is in front are separate calls. The test makes
    // both, since the first Escape is meant to lead from the ranking back to the main screen.
    hub.SetWhichGuiIsOpen(WhichGuiIsOpen::LeaderBoard_Gui);
    player.settle();
    EXPECT_TRUE(hub.rank_Gui->isShown() && !hub.inApp_Gui->isShown()) << "the later change stops the earlier";

    player.press(Key::Escape);
    player.settle();
    EXPECT_TRUE(hub.main_Gui->isShown() && !hub.rank_Gui->isShown());
    player.press(Key::Escape);
    EXPECT_TRUE(player.sees("是否退出游戏?"));
    // Escape on the question counts as a refusal: the dialog closes and the game goes on. It takes
    // a further Escape and a confirm to quit.
    player.press(Key::Escape);
    EXPECT_FALSE(hub.message_Gui->isShown() || engine().quitting());
    player.press(Key::Escape);
    player.confirm();
    EXPECT_TRUE(engine().quitting());
}

TEST_F(HubJourney, TheSandboxCountsBothSidesAndRefusesAnEmptyOne) {
    Player& player = inSetUp(GameMode::Custom);
    // Copies the text before confirming, and confirms so that the dialog is out of the way of the
    // next tap.
    const auto refusal = [&] {
        player.tap(setUp().startGame_Btn);
        std::string text = uiHub().message_Gui->Message_Txt->text;
        player.confirm();
        return text;
    };
    EXPECT_EQ(refusal(), "先增加一些部队！");
    // The side of the field decides the army: positive x is red, negative x is blue. With one red
    // unit placed, the complaint moves on to the missing blue army, and red's gold equals the
    // price of a single unit.
    player.tapGround(10, 0);
    EXPECT_EQ(refusal(), "蓝队没有军队!");
    EXPECT_EQ(setUp().armyRedGold_Txt->text, std::to_string(levels().priceValue));
    player.tapGround(-10, 0);
    player.tapGround(10, 0);
    EXPECT_EQ(refusal(), "红队没有军队!") << "a tap on a unit removes it";
    EXPECT_EQ(setUp().armyRedGold_Txt->text, "0");

    // The line is drawn at x = -20, on the blue side. The blue unit placed earlier at x = -10 is
    // still on the field and is part of the count.
    player.drag(onScreen(-20, -15), onScreen(-20, 15), 90);
    EXPECT_GT(levels().CountActiveArmyPlayer(), 8) << "a drag draws a line of units";
    EXPECT_FALSE(player.canTap(levels().getArmyInspector(Army::Guard)->army_Toggle->object().at("Army_Img")));

    // Changing the battlefield also takes the blue units away, so the counter is back at 0 of 100.
    player.tap(setUp().changeLevelDesign_Btn);
    EXPECT_EQ(levels().lastDesign, LevelDesign::Icy);
    EXPECT_EQ(setUp().armyBlueNumber_Txt->text, "0/100");
    player.press(Key::Escape);
    player.settle();
    EXPECT_TRUE(uiHub().main_Gui->isShown() && !setUp().isShown());
}

TEST_F(HubJourney, TheLevelArrowsStopAtTheOpenLevelsAndClearTheArmy) {
    Player& player = inSetUp(GameMode::Levels);
    EXPECT_FALSE(setUp().previousLevel_Btn->interactable);
    player.tapGround(-10, 0);
    // In level mode a tap on the enemy's half places nothing, so the two taps add just one unit to
    // the total of both sides.
    player.tapGround(10, 20);
    EXPECT_EQ(levels().CountActiveArmyPlayer() + levels().CountActiveArmyEnemy(), 1);
    // With two levels won, the third is the last open one. Starting from the first level, two taps
    // reach 1-3 and the third has no effect. Moving on also clears the army, and its cost returns
    // to the gold shown.
    for (int i = 0; i < 3; ++i) player.tap(setUp().nextLevel_Btn);
    EXPECT_EQ(setUp().level_Txt->text, "1-3");
    EXPECT_EQ(levels().CountActiveArmyPlayer(), 0);
    EXPECT_EQ(setUp().gold_Txt->text, std::to_string(levels().currentLevel().availableGold));

    // Index 40 lies far beyond the open levels. The button for the first incomplete level and a
    // refused start both lead back to 1-3 with an empty field, but only the refusal shows a
    // message. That round comes second because its message is left open.
    for (const bool refused : {false, true}) {
        player.tapGround(-10, 0);
        levels().levelIndex = 40;
        levels().GetAvailableValues();
        refused ? uiHub().CheckCanStartGame() : player.tap(setUp().playFirstIncomplete_Btn);
        EXPECT_EQ(setUp().level_Txt->text, "1-3");
        EXPECT_EQ(levels().CountActiveArmyPlayer(), 0);
        EXPECT_FALSE(player.shown(setUp().LockedPanel));
        EXPECT_EQ(player.sees("请通关前面的关卡"), refused);
    }
}

TEST_F(HubJourney, NothingOfASetUpStaysBehindInTheLobby) {
    Player& player = inSetUp(GameMode::Custom);
    // Gathers the names of placement areas still active and of troop pools with at least one
    // active unit. Comparing names with an empty list makes a failure say what was left behind.
    const auto leftovers = [] {
        std::vector<std::string> names;
        for (GameObject* area : {&*levels().PlayerQuad, &*levels().EnemyQuad, &*levels().MidWall}) {
            if (area->active()) names.push_back(area->name);
        }
        for (GameObject* pool : world().find("Troops Parent")->children()) {
            if (std::ranges::any_of(pool->children(), &GameObject::active)) names.push_back(pool->name);
        }
        return names;
    };
    player.tapGround(-2, 0);
    player.tap(setUp().back_Btn);
    player.settle();
    EXPECT_THAT(leftovers(), ElementsAre());

    levels().gameMode = GameMode::Levels;
    // The level is saved between the two visits, so the 4 in the info panel shows that opening the
    // screen again picks up the new value.
    levels().getArmyInspector(Army::Man)->SaveStatsLvL(4);
    uiHub().OpenSetUpArmy();
    player.settle();
    EXPECT_EQ(uiHub().infoPanel_Manager->troopInfo_Txt->text, "士兵 等级 4");
    player.tap(setUp().back_Btn);
    player.settle();
    EXPECT_THAT(leftovers(), ElementsAre());
}

TEST_F(HubJourney, ALevelWithoutABattlefieldIsFoughtInTheForestByTheArmyThatWasStarted) {
    Player& player = inSetUp(GameMode::Levels);
    // Index 1 is the second level, so the design is removed while the first is still on screen and
    // takes effect with the tap on the next arrow.
    levels().LevelsValues[1].design = LevelDesign::None;
    player.tap(setUp().nextLevel_Btn);
    EXPECT_EQ(levels().lastDesign, LevelDesign::Forest);

    player.tapGround(-10, 0);
    player.tap(setUp().startGame_Btn);
    // Aims at the very unit just placed, after the start was tapped but before play begins. The
    // battle must still get its one bot.
    levels().RemoveArmy(onScreen(-10, 0));
    player.until([] { return uiHub().gc->canPlay; });
    EXPECT_EQ(uiHub().gc->player_bots.size(), 1u) << "nothing is removed while the set-up fades";
}

TEST_F(HubJourney, TheSpareOperationsAnchorFlashAndAbandon) {
    Player& player = inSetUp(GameMode::Custom);
    Rect& button = Rect::of(setUp().startGame_Btn->object());
    const Area before = button.onScreen();
    Ui_Manager::SetAnchors(button);
    player.step();
    EXPECT_TRUE(button.anchor->stretches(0) && button.anchor->stretches(1));
    // Adds up how far both corners moved. Anchors that stretch on both axes must leave the button
    // where it was, give or take less than 1 in all.
    EXPECT_LT(glm::distance(button.onScreen().min, before.min) + glm::distance(button.onScreen().max, before.max), 1);

    Image& image = *setUp().placeRemove_Img;
    uiHub().FailBuyShop(image);
    // After 0.15 seconds the green part is nearly gone, which makes the image red, and after 0.35
    // seconds in all it is back at 1.
    player.run(0.15f);
    EXPECT_LT(image.color.g, 0.2f);
    player.run(0.2f);
    EXPECT_EQ(image.color.g, 1);

    uiHub().Disconnected();
    player.settle();
    EXPECT_TRUE(uiHub().main_Gui->isShown() && !setUp().isShown());
}

TEST_F(HubJourney, EveryWayOutOfThePauseLetsTimeRunAgain) {
    Player& player = inSetUp(GameMode::Custom);
    player.tapGround(-40, 0);
    player.tapGround(35, 10);
    player.startBattle();
    player.press(Key::Escape);
    const float pausedAt = gameClock().now();
    // The frames go on during a pause while the game clock stands still, so the two readings must
    // be exactly equal.
    player.run(1);
    EXPECT_EQ(gameClock().now(), pausedAt);
    player.press(Key::Escape);
    EXPECT_EQ(gameClock().timeScale, 1);

    player.tap(hud().pause_Btn);
    // Giving up in a sandbox battle counts as a draw. Restart then returns to the set-up with both
    // units in place.
    player.tap(uiHub().pause_Gui->surrender_Btn);
    EXPECT_EQ(uiHub().gc->outcome, BattleResult::Draw);
    player.untilResult();
    uiHub().Restart();
    player.settle();
    EXPECT_EQ(levels().CountActiveArmyPlayer() + levels().CountActiveArmyEnemy(), 2);

    // Starting again while the camera still flies back must not leave its tap blocker, or a second camera, behind.
    ASSERT_TRUE(setUp().preventTapPanel->activeSelf());
    player.startBattle();
    player.run(3);
    EXPECT_FALSE(setUp().preventTapPanel->activeSelf() || hud().cameraSetup->object().active());
    EXPECT_LT(glm::distance(hud().cameraBest->object().position(), Vec3(0, 15, -50)), 0.01f);

    player.drag({640, 100}, {640, 700});
    player.drag({640, 100}, {700, 700});
    // Angles run from 0 to 360, so 300 means a tilt of -60 degrees. Two long drags end there, and
    // the sideways part of the second must not roll the camera.
    EXPECT_NEAR(hud().cameraBest->object().euler().x, 300, 0.1f);
    EXPECT_NEAR(hud().cameraBest->object().euler().z, 0, 0.1f);

    uiHub().gc->PutCameraOnBot(uiHub().gc->player_bots[0]->referencesManager->object().name);
    player.step(30);
    EXPECT_LT(glm::distance(Camera::main()->object().position(), hud().cameraHead->target->position()), 0.5f);

    player.tap(hud().pause_Btn);
    player.tap(uiHub().pause_Gui->menu_Btn);
    EXPECT_EQ(gameClock().timeScale, 1);
    EXPECT_TRUE(uiHub().main_Gui->isShown() && levels().MenuGOs->active());
}

TEST_F(HubJourney, OnAPhoneTheStickPansAndAPinchZoomsWithoutPlacing) {
    Player& player = inSetUp(GameMode::Custom, {.store = App_Stores::Google});
    const Camera_SetupArmy& rig = *hud().cameraSetup;
    const float height = rig.cameraTrans->position().y;
    player.pointerDown({600, 300}, 0);
    player.pointerDown({680, 300}, 1);
    // The second finger moves 30 times by 15, from 680 to 1130, so the gap between the fingers
    // grows from 80 to 530. That brings the camera down by more than 10, yet not as far as its
    // lowest height.
    for (int i = 1; i <= 30; ++i) player.pointerMove({680 + 15 * i, 300}, 1);
    player.pointerUp({1130, 300}, 1);
    // One finger rests on the field for a while after the other has gone. Lifting it must not
    // count as a tap that places a unit.
    player.run(0.3f);
    player.pointerUp({600, 300}, 0);
    EXPECT_EQ(levels().CountActiveArmyPlayer() + levels().CountActiveArmyEnemy(), 0);
    EXPECT_LT(rig.cameraTrans->position().y, height - 10);
    EXPECT_GT(rig.cameraTrans->position().y, rig.minZoomY);

    const Vec2 centre(hud().cameraSetup_JoystickMove->object().position());
    player.pointerDown(centre, 0);
    player.run(0.2f);
    EXPECT_EQ(rig.object().position(), Vec3(0));
    // Pressing the stick at its centre moves nothing. Pulled far to the right for three seconds,
    // it takes the camera exactly to its bound in x, with no drift in z.
    player.pointerMove(centre + Vec2(500, 0), 0);
    player.run(3);
    EXPECT_EQ(rig.object().position(), Vec3(rig.maxBounds.x, 0, 0));
    player.pointerUp(centre, 0);
    EXPECT_EQ(hud().cameraSetup_JoystickMove->GetInputValue(), 0);
}

TEST_F(HubJourney, OnADesktopTheArrowKeysPanAndTheWheelZooms) {
    Player& player = inSetUp(GameMode::Custom);
    const Camera_SetupArmy& rig = *hud().cameraSetup;
    input().post(KeyInput{Key::Up, true});
    player.run(0.5f);
    input().post(KeyInput{Key::Up, false});
    // The key is held for half a second, which gives half of speed as the distance. The second
    // half second shows that the camera stops on release, and the stick's value stays 0
    // throughout.
    player.run(0.5f);
    EXPECT_NEAR(rig.object().position().z, rig.speed / 2, 1);
    EXPECT_EQ(hud().cameraSetup_JoystickMove->GetInputValue(), 0);

    player.wheel({640, 300}, 1);
    EXPECT_LT(rig.cameraTrans->position().y, rig.cameraStartPos.y);
}

}  // namespace
}  // namespace vexa
