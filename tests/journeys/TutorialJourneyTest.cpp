// The tutorial as a player meets it: entered from the command line or from the lobby's settings, played to its end or
// skipped, and left for the lobby or the login the way it was entered.
#include <gmock/gmock.h>

#include "battle/controller/GameController.h"
#include "battle/unit/BotInfo.h"
#include "data/store/LocalStore_Saves.h"
#include "engine/render/Camera.h"
#include "engine/scene/Clock.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Rect.h"
#include "engine/ui/controls/Button.h"
#include "net/NetManager.h"
#include "setup/Level_Manager.h"
#include "setup/cameras/Camera_Best.h"
#include "support/game/GameTest.h"
#include "support/game/Guides.h"
#include "ui/lobby/Main_Gui.h"
#include "ui/login/Login_Gui.h"
#include "ui/settings/Settings_Gui.h"

namespace vexa {
namespace {

// Drives the tutorial with a simulated player and reads the outcome from the live scene and the
// local store. The helpers of the fixture are steps to be chained: open the tutorial, go through
// the set-up lessons, start the battle, wait for its end, then check where the player lands. Scene
// components are looked up at the moment of use and dereferenced unchecked, so levels() and
// battle() need a scene that has them.
Level_Manager& levels() {
    return *world().findComponent<Level_Manager>();
}

const GameController& battle() {
    return *world().findComponent<GameController>();
}

class TutorialJourney : public GameTest {
protected:
    /// Logs the usual account in and opens the tutorial from the lobby's settings.
    Player& fromTheSettings(std::string channel = "test") {
        Player& player = launchOn(std::move(channel));
        player.logIn();
        openFromTheSettings(player);
        return player;
    }

    // The player must already be in the lobby. A test that has to change the account between
    // launch and login calls this itself after logIn().
    static void openFromTheSettings(Player& player) {
        player.tap(uiHub().main_Gui->settings_Btn);
        player.settle();
        player.tap(uiHub().settings_Gui->tutorialBtn);
    }

    /// The first three lessons, which leave three soldiers on the field.
    static void throughTheSetUp(Player& player) {
        // A lesson counts only its own action, so each action waits until its lesson's text is up;
        // a zoom during the move lesson would be lost.
        untilLesson(player, "移动镜头");
        moveCamera(player);
        untilLesson(player, "缩放镜头");
        zoomCamera(player);
        untilLesson(player, "放置部队");
        for (const float z : {-4.0f, 0.0f, 4.0f}) player.tapGround(-10, z);
        untilLesson(player, "开始战斗");
    }

    /// The banner comes only once the battle has its result, and stays a while before the main scene loads.
    static void untilCompleted(Player& player) {
        player.untilText("教程完成", 120);
        const GameController& fight = battle();
        // An ASSERT leaves only this helper, not the test that called it. The battle is read
        // before the wait below, because the main scene replaces the one that fight was found in.
        ASSERT_TRUE(fight.outcome) << "the banner cut the battle short";
        // Either side may be the one wiped out: the helper asks for a finished battle, not for a
        // victory.
        EXPECT_TRUE(fight.playerBotsDied == fight.allPlayerBots || fight.enemyBotsDied == fight.allEnemyBots);
        const double since = gameClock().now();
        player.until([] { return world().sceneName() == "MainScene"; }, 10, "the main scene");
        EXPECT_GE(gameClock().now() - since, 1);
    }

    /// Into the lobby, logged in again without a tap.
    static void untilBackInTheLobby(Player& player) {
        // Polled while the main scene may still be loading, so the instance is tested before
        // anything goes through uiHub().
        player.until([] { return Ui_Manager::instance && NetManager::isLogin && !uiHub().login_Gui->isShown(); }, 10,
                     "the lobby");
        player.settle();
        EXPECT_TRUE(player.canTap(uiHub().main_Gui->playLevels_Btn));
        EXPECT_EQ(LocalStore_Saves::UserId, player.id());
    }

    /// The login screen, where the game waits for the player.
    static void untilLoginWaits(Player& player) {
        player.untilLoginScreen();
        // Two more seconds give an automatic login the time to show itself; none may happen here.
        player.run(2);
        EXPECT_TRUE(player.shown(uiHub().login_Gui) && !NetManager::isLogin);
    }
};

TEST_F(TutorialJourney, RunsFromTheFirstLessonToTheLoginWithKeysAndByTouch) {
    for (const App_Stores store : {App_Stores::Steam, App_Stores::Google}) {
        Player& player = launch({.mode = StartMode::Tutorial, .store = store});
        untilLesson(player, store == App_Stores::Steam ? "按方向键" : "拖动摇杆");
        // Placing, starting and zooming belong to later lessons: the text has to stay and no
        // soldier may appear.
        player.tapGround(-10, 0);
        player.tap("StartGame_Btn");
        zoomCamera(player);
        player.run(2);
        EXPECT_TRUE(player.sees("移动镜头")) << "only its own action ends a lesson";
        EXPECT_EQ(levels().CountActiveArmyPlayer(), 0);

        moveCamera(player);
        // One move ends the lesson, as in throughTheSetUp(); the second shows that a surplus move
        // does not use up the zoom lesson too.
        moveCamera(player);
        untilLesson(player, "缩放镜头");
        zoomCamera(player);
        untilLesson(player, "放置部队");
        // This tap is on the enemy's half and places nobody: four taps, but a count of 3 below.
        player.tapGround(10, -10);
        for (const float z : {-4.0f, 0.0f, 4.0f}) player.tapGround(-10, z);
        untilLesson(player, "开始战斗");
        ASSERT_EQ(levels().CountActiveArmyPlayer(), 3);
        EXPECT_EQ(levels().PlayerBotValues[0]->statsLvL, 2);

        player.tap("StartGame_Btn");
        untilLesson(player, "观察战场");
        player.run(1.5f);
        EXPECT_TRUE(battle().canPlay);
        EXPECT_EQ(battle().allEnemyBots, int(levels().LevelsValues[0].ArmySetUp.size()));
        const GameObject& camera = world().findComponent<Camera_Best>()->object();
        EXPECT_EQ(camera.position(), Vec3(0, 15, -35));
        player.drag({900, 400}, {1000, 400});
        EXPECT_GT(camera.euler().y, 5);

        untilCompleted(player);
        untilLoginWaits(player);
        player.logIn();
        EXPECT_TRUE(player.shown(uiHub().main_Gui));
    }
}

TEST_F(TutorialJourney, FromTheSettingsPlaysTheBattleOutAndReturnsToTheLobby) {
    Player& player = fromTheSettings();
    throughTheSetUp(player);
    player.tap("StartGame_Btn");
    untilLesson(player, "观察战场");
    untilCompleted(player);
    untilBackInTheLobby(player);
}

TEST_F(TutorialJourney, OpensFromTheSettingsStoresNothingAndCanBeSkippedInTheBattle) {
    Player& player = launch();
    // Set before the login, and to a level other than the tutorial's: the card shows 2 while the
    // stored level stays 5, both here and after the skip.
    player.server().setCardLevel(player.id(), int(Army::Man), 5);
    player.logIn();
    openFromTheSettings(player);
    untilLesson(player, "移动镜头");
    EXPECT_TRUE(player.sees("士兵 等级 2"));
    EXPECT_EQ(levels().getArmyInspector(Army::Man)->LoadStatsLvL(), 5);

    player.tap("Epic_Toggle");
    player.tap("Wolf_Toggle");
    EXPECT_EQ(levels().armyValue, Army::Wolf) << "every card is lent";
    EXPECT_EQ(world().find("Melee_Toggle")->require<CanvasGroup>().alpha, 0.5f);

    const Rect& info = world().find("Info_Panel")->require<Rect>();
    // A copy of the panel's area, while info stays live. Half a second lets the panel slide; a
    // right edge below 0 means that it is wholly off the screen's left side.
    const Area open = info.onScreen();
    player.tap("info_Btn");
    player.run(0.5f);
    EXPECT_LT(info.onScreen().max.x, 0);
    player.tap("info_Btn");
    player.run(0.5f);
    EXPECT_EQ(info.onScreen().min, open.min);

    moveCamera(player);
    untilLesson(player, "缩放镜头");
    zoomCamera(player);
    untilLesson(player, "放置部队");
    player.tapGround(-10, 0);
    // With the automatic choice off and the button switched to removing, a second tap on the same
    // spot takes the soldier back. The start lesson still comes with the field empty.
    player.tap("AutoAction_Toggle");
    player.tap("placeRemoveArmy_Btn");
    player.tapGround(-10, 0);
    EXPECT_EQ(levels().CountActiveArmyPlayer(), 0);
    untilLesson(player, "开始战斗");
    player.tap("StartGame_Btn");
    untilLesson(player, "观察战场");
    player.tap("skip_Btn");
    untilBackInTheLobby(player);
    EXPECT_EQ(levels().getArmyInspector(Army::Man)->LoadStatsLvL(), 5);
}

TEST_F(TutorialJourney, SkippingReturnsAtOnceTheWayItCame) {
    struct Case {
        const char* channel;
        bool fromTheSettings;
        bool inTheBattle;
    };
    for (const Case entry : {Case{"bilibili", true, true}, Case{"test", false, true}, Case{"test", true, false}}) {
        SCOPED_TRACE(testing::Message() << entry.channel << (entry.fromTheSettings ? " from the settings" : ""));
        Player& player = entry.fromTheSettings
                             ? fromTheSettings(entry.channel)
                             : launch({.mode = StartMode::Tutorial, .host = {.channel = entry.channel}});
        if (entry.inTheBattle) {
            throughTheSetUp(player);
            player.tap("StartGame_Btn");
            player.until([] { return battle().canPlay; }, 10, "the battle");
            player.run(1);
            // Without this check a battle that ended by itself could pass for a skipped one.
            ASSERT_FALSE(battle().outcome);
            player.tap("skip_Btn");
        } else {
            untilLesson(player, "移动镜头");
            player.press(Key::Escape);
        }
        // Three frames are far less than the second that the completion banner stays, so a skip
        // that went through the banner would fail here.
        player.step(3);
        EXPECT_EQ(world().sceneName(), "MainScene");
        entry.fromTheSettings ? untilBackInTheLobby(player) : untilLoginWaits(player);
    }
}

}  // namespace
}  // namespace vexa
