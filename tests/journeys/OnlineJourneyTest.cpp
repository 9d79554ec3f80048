// Online matches of one real game, against a scripted opponent or the computer.
#include <cmath>

#include "battle/unit/BotInfo.h"
#include "data/store/LocalStore_Account.h"
#include "engine/render/Camera.h"
#include "engine/scene/Clock.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "journeys/OnlineTest.h"
#include "setup/screens/Game_Gui.h"
#include "support/TestClient.h"
#include "ui/dialog/Message_Gui.h"
#include "ui/lobby/Main_Gui.h"

namespace vexa {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int man = int(Army::Man);

class OnlineJourney : public OnlineTest {
protected:
    // Scores are set before logIn(), so the game starts with 100 against 200. Later checks count
    // from there: a win leads to 130, a defeat to 85.
    OnlineJourney() : player(launch()) {
        GameOver_Gui::isFirstMultiFail = true;  // The first defeat's offer would cover the result.
        player.server().setScore(player.id(), 100);
        player.server().setScore(player.server().player("bob", "bob"), 200);
        bob.emplace(player.server().port(), "bob");
        player.logIn();
    }

    // catchUp() makes sure the server has handled the entry before bob does anything, which
    // meetBob() needs to settle the sides.
    void search() {
        player.tap(uiHub().main_Gui->playMultiplayer_Btn);
        catchUp(player);
    }
    // Whoever enters the room first plays blue. As blue the game searches before bob enters; as
    // red bob is already waiting when the search begins.
    void meetBob(bool asBlue) {
        if (asBlue) search();
        bob->ask(pb::EnterRoomReq{1});
        asBlue ? catchUp(player) : search();
    }
    // The server sends the start of the set-up two seconds after the match; the further second
    // lets the game open the screen.
    void openSetUp() {
        player.advanceServerClock(2 * second);
        player.advanceServerClock(second);
    }
    // The id is bob's own number for the man, and a later CleanSoldierReq names the man by it.
    void bobPlaces(int id, float x, float z) { bob->ask(pb::SetSoldierReq{{id, man, 1, x, z}}); }
    /// As blue: so many men against so many, up to the moment at which both are ready.
    void deploy(int own, int bobs, float distance = 8) {
        // Blue stands at negative x, so the player's men go to -distance and bob's to +distance,
        // three apart in z. A larger distance delays the first contact.
        meetBob(true);
        openSetUp();
        for (int i = 0; i < own; ++i) player.tapGround(-distance, float(3 * i));
        for (int i = 0; i < bobs; ++i) bobPlaces(i, distance, float(3 * i));
        bob->ask(pb::GamePrepareReq{});
        catchUp(player);
        // Bob is ready already, so this tap is what completes the pair.
        player.tap(setUp().startGame_Btn);
    }
    void finishAndReturn() {
        untilSettled(player);
        EXPECT_EQ(state(), GameState::gameover);
        player.tap(result().menu_Btn);
        player.settle();
    }

    Player& player;
    std::optional<TestClient> bob;
};

// The parameter is true for blue. Each test derives its x positions and name plates from it, so
// one body covers both halves of the field.
class OnEitherSide : public OnlineJourney, public testing::WithParamInterface<bool> {};
INSTANTIATE_TEST_SUITE_P(OnlineJourney, OnEitherSide, testing::Bool(),
                         [](const auto& blue) { return blue.param ? "Blue" : "Red"; });

TEST_P(OnEitherSide, TheSetUpIsMirroredAndAWinIsSettled) {
    const bool blue = GetParam();
    // Blue owns the half with negative x, red the other, so -own is a spot on bob's half.
    const float own = blue ? -8 : 8;
    const GameObject &ownPlate = (blue ? setUp().multiPlayerName_Txt : setUp().multiEnemyName_Txt)->object(),
                     &bobsPlate = (blue ? setUp().multiEnemyName_Txt : setUp().multiPlayerName_Txt)->object();
    const auto plate = [&](const GameObject& name) { return player.texts(name.parent()); };

    meetBob(blue);
    EXPECT_TRUE(player.sees("匹配成功") && player.sees("bob") && !player.shown(matching().back_Btn));
    EXPECT_EQ(matching().Head_me->object().position().x < matching().Head_he->object().position().x, blue);
    openSetUp();
    EXPECT_THAT(plate(ownPlate), ElementsAre("常胜将军 (100)", "3000", "0/30"));
    // With 0/30 men the start is refused with a message, which has to be confirmed before the
    // field can be tapped again.
    player.tap(setUp().startGame_Btn);
    EXPECT_TRUE(player.sees("先增加一些部队！"));
    player.confirm();

    player.tapGround(own, 9);
    player.tap(setUp().resetArmy_Btn);
    for (const float z : {-3, 0, 3, 6}) player.tapGround(own, z);
    // A tap on an occupied spot takes the man away again, so this removes the one just placed at z
    // 6. The next tap lies on bob's half and places nothing.
    player.tapGround(own, 6);
    player.tapGround(-own, 12);
    catchUp(player);
    const auto placed = bob->take<pb::SetSoldierBDC>();
    // One man before the reset and four after it make five.
    ASSERT_EQ(placed.size(), 5u) << "none on the opponent's half";
    const pb::SoldierSetInfo& last = placed.back().soldierSetInfo;
    EXPECT_TRUE(last.soldierId == man && last.soldierLevel == 1 && *last.hitPoint > 0);
    EXPECT_NEAR(last.xPosition, own, 0.1);
    EXPECT_EQ(bob->take<pb::CleanSoldierBDC>().at(0).armyId, last.armyId);
    EXPECT_EQ(bob->take<pb::CleanRoundArmyBDC>().size(), 1u);
    // Three men remain at 50 each: 3000 - 150 = 2850.
    EXPECT_THAT(plate(ownPlate), ElementsAre("常胜将军 (100)", "2850", "3/30"));

    // Bob's first man goes with the reset, and man 1 of the second round is removed by id. Man 2
    // at z 0 remains, which leaves 2950 and 1/30.
    bobPlaces(1, -own, 9);
    bob->ask(pb::CleanRoundArmyReq{});
    bobPlaces(1, -own, 3);
    bobPlaces(2, -own, 0);
    bob->ask(pb::CleanSoldierReq{1});
    bob->ask(pb::GamePrepareReq{});
    catchUp(player);
    // This is exactly where bob's man stands; the tap must not remove him as it would one of the
    // player's own.
    player.tapGround(-own, 0);
    EXPECT_THAT(plate(bobsPlate), ElementsAre("bob (200)", "2950", "1/30"));
    EXPECT_TRUE(player.shown(blue ? setUp().EnemyBg : setUp().PlayerBg));
    EXPECT_FALSE(player.shown(blue ? setUp().PlayerBg : setUp().EnemyBg));

    player.startBattle();
    // An online match cannot be paused, so the back key must leave the time scale at 1.
    player.press(Key::Escape);
    EXPECT_TRUE(gameClock().timeScale == 1 && !player.shown(uiHub().game_Gui->pause_Btn));
    untilSettled(player);
    EXPECT_EQ(result().pvpResult, BattleResult::Win);
    EXPECT_EQ(LocalStore_Account::LoadRanking(), 130);
    EXPECT_TRUE(player.sees("金币 150"));
    EXPECT_EQ(std::ranges::count_if(result().badge, [&](const auto& badge) { return badge->activeSelf(); }), 3);
    // The game's own upload came first, so bob's does not alter the winner he is told of.
    bob->ask(pb::GameResultUploadReq{0, 0});
    EXPECT_EQ(bob->await<pb::GameSettleReportBDC>().winTeamId, blue ? 1 : 2);

    player.tap(result().report_Btn);
    player.confirm();
    // The opponent's id has to outlast the match, since the report on the result screen needs it.
    EXPECT_EQ(uiHub().netManager->GetEnemyID(), bob->id);
}

TEST_P(OnEitherSide, ADefeatReportsTheWinnersStars) {
    const float own = GetParam() ? -8 : 8;
    meetBob(GetParam());
    openSetUp();
    player.tapGround(own, 0);
    // Five men at z -4, -2, 0, 2 and 4 against one make the defeat certain enough to rely on.
    for (int i = 0; i < 5; ++i) bobPlaces(i, -own, float(2 * i - 4));
    bob->ask(pb::GamePrepareReq{});
    catchUp(player);
    player.startBattle();
    player.untilResult();
    ASSERT_EQ(result().pvpResult, BattleResult::Defeat);

    // The first report of a match is the one that counts.
    bob->ask(pb::GameResultUploadReq{0, 0});
    // Bob gets the three stars although his own upload carried zeros: they come from the losing
    // game's report.
    EXPECT_EQ(bob->ask(pb::GetPlayerMonthCardRewardsInfoReq{}).starCount, 3);
}

TEST_F(OnlineJourney, ARematchStartsAfreshOnTheOtherSideAndLeavesTheCampaignAlone) {
    deploy(1, 4);
    untilSettled(player);
    EXPECT_EQ(result().pvpResult, BattleResult::Defeat);
    EXPECT_EQ(LocalStore_Account::LoadRanking(), 85);

    // Bob enters first this time, so the rematch puts the player on red and isPlayer turns false.
    bob->ask(pb::EnterRoomReq{1});
    player.tap(result().restart_Btn);
    player.settle();
    openSetUp();
    EXPECT_TRUE(!levels().isPlayer && player.sees("常胜将军 (85)") && !player.sees("准备完毕"));
    EXPECT_EQ(levels().CountActiveArmyPlayer() + levels().CountActiveArmyEnemy(), 0);
    // Both sides have their full 3000 back; gold spent in the first match must not carry over.
    EXPECT_EQ(levels().tempUserAvailableGold + levels().tempEnemyAvailableGold, 6000);
    // The armies start 60 apart, which keeps the fight going past the five seconds checked below.
    player.tapGround(30, 0);
    bobPlaces(1, -30, 0);
    bob->ask(pb::GamePrepareReq{});
    player.startBattle();
    catchUp(player);
    player.until([] { return gameClock().now() > 5; });
    // At 5 s of fighting that clock has run 6.9 s, so six whole seconds have been counted off.
    EXPECT_EQ(uiHub().game_Gui->Time_text->text, "174") << "one clock, started 1.9 s before the fight";
    finishAndReturn();

    // The last match left isPlayer false. A custom game must set it back, accept men on both
    // halves from one player and show no match clock.
    levels().gameMode = GameMode::Custom;
    uiHub().OpenSetUpArmy();
    player.settle();
    for (const float x : {-30, 30}) player.tapGround(x, 0);
    player.startBattle();
    EXPECT_TRUE(levels().isPlayer && !player.shown(uiHub().game_Gui->Time_text));
}

TEST_F(OnlineJourney, APlayerAloneGetsTheComputerWhichFights) {
    search();
    EXPECT_TRUE(player.sees("正在匹配  1"));
    player.run(2);
    EXPECT_TRUE(player.sees("正在匹配  3"));
    // Ten seconds without a second player bring in the computer as opponent.
    player.advanceServerClock(10 * second);
    EXPECT_TRUE(player.sees("匹配成功"));
    openSetUp();
    for (const float z : {-3, 0, 3}) player.tapGround(-8, z);
    player.startBattle();
    // The computer's army is worth over 2000 against three men for 150, hence the expected defeat.
    EXPECT_GT(levels().EnemyAllArmyPrice, 2000);
    player.untilResult(60);
    EXPECT_EQ(result().pvpResult, BattleResult::Defeat);
}

TEST_F(OnlineJourney, ACancelledSearchLeavesTheRoom) {
    const std::pair<const char*, Action> ways[] = {
        {"the button",
         [&] {
             search();
             player.tap(matching().back_Btn);
         }},
        {"the back key",
         [&] {
             search();
             player.press(Key::Escape);
         }},
        {"before the room's reply",
         [&] {
             uiHub().multiplayerController->gameState = GameState::gameover;
             // No settle() comes between the search and the back key, so the cancel overtakes the
             // reply.
             uiHub().CheckCanPlayMultiplayer();
             uiHub().Android_BackButton();
         }},
        {"while the start is on its way",
         [&] {
             meetBob(true);
             // Only the server's clock moves here: the start is sent, but the game has not handled
             // it when the back key arrives.
             player.server().advance(2 * second);
             uiHub().Android_BackButton();
         }},
    };
    for (const auto& [way, cancel] : ways) {
        SCOPED_TRACE(way);
        cancel();
        player.settle();
        // Bob's entry doubles as the probe: an empty Team2s means that no cancelled player is left
        // in the room. He leaves again so that the next way begins with it empty.
        EXPECT_THAT(bob->ask(pb::EnterRoomReq{1}).Team2s, IsEmpty()) << "nobody is waiting";
        bob->ask(pb::ExitRoomReq{});
        // These spans cover the wait for the computer, the start of the set-up and its 65 seconds,
        // so a match that was still alive would show itself.
        for (const int span : {10, 2, 65}) player.advanceServerClock(span * second);
        EXPECT_TRUE(player.canTap(uiHub().main_Gui->playMultiplayer_Btn));
        EXPECT_EQ(uiHub().whichGuiIsOpen, WhichGuiIsOpen::CanQuit);
    }
}

TEST_F(OnlineJourney, AnOpponentWhoLeavesInAnyPhaseLeavesNobodyStuck) {
    enum Phase { Introduction, EmptyField, Placed, Ready, Fight };
    for (const Phase phase : {Introduction, EmptyField, Placed, Ready, Fight}) {
        SCOPED_TRACE(phase);
        // Runs bob's deed for a phase and, if it is this round's phase, makes him leave. From then
        // on bob is empty and later deeds are skipped, while the player carries on.
        const auto bobReaches = [&](Phase reached, const Action& deed = {}) {
            if (bob && deed) deed();
            if (reached != phase) return;
            bob.reset();
            bob.emplace(player.server().port(), "bob");  // Answered only once the server has seen him go.
            bob.reset();
        };
        bob.emplace(player.server().port(), "bob");
        meetBob(true);
        bobReaches(Introduction);
        openSetUp();
        bobReaches(EmptyField);
        bobReaches(Placed, [&] { bobPlaces(1, 8, 0); });
        bobReaches(Ready, [&] { bob->ask(pb::GamePrepareReq{}); });
        player.tapGround(-8, 0);
        player.startBattle();
        // This holds even in the rounds where bob left before placing a man, so the player has
        // somebody to fight.
        EXPECT_FALSE(battle().enemy_bots.empty());
        bobReaches(Fight);
        finishAndReturn();
    }
}

TEST_F(OnlineJourney, WhenTheSetUpTimeIsUpTheBattleStartsWithWhatTheServerTook) {
    meetBob(true);
    // A game that stalls gets the opening and the first placement together.
    player.server().advance(2 * second);
    // Bob places before the game has handled the opening, so his man must survive the screen being
    // set up.
    bobPlaces(1, 8, 0);
    player.advanceServerClock(second);
    EXPECT_EQ(levels().CountActiveArmyEnemy(), 1);
    player.run(30);
    EXPECT_EQ(setUp().timer_Txt->text, "35");
    EXPECT_NEAR(setUp().timer_Img->fillAmount, 30.0 / 65, 0.001);

    for (const float z : {-3, 0, 3}) player.tapGround(-8, z);
    // At card level 0 the server refuses the man the game has already put down. The level goes
    // back to 1 once the message is confirmed.
    player.server().setCardLevel(player.id(), man, 0);
    player.tapGround(-8, 6);
    player.confirm();
    player.server().setCardLevel(player.id(), man, 1);
    // Copies kind, level and position by value, so the field can be compared after its units have
    // been removed and put back.
    const auto roster = [] {
        std::vector<std::tuple<Army, int, float, float>> units;
        for (const BotInfo* unit : levels().PlayerBotValues) {
            const Vec3 at = unit->unitObject->position();
            units.emplace_back(unit->armyInspector->army, unit->statsLvL, at.x, at.z);
        }
        return units;
    };
    const auto took = roster();
    ASSERT_EQ(took.size(), 3u) << "a refused placement stands on neither field";
    const int gold = levels().tempUserAvailableGold;

    // One second has passed since the opening, so this stops one tick short of 65 s. The
    // advance(1) below then makes the start due.
    player.advanceServerClock(64 * second - 1);
    EXPECT_EQ(state(), GameState::ready);
    // The start is on its way when these leave: the server drops them, and the game takes its own back.
    player.server().advance(1);
    bobPlaces(2, 8, 3);
    levels().placeArmyAt(-8, 9);
    const auto& [kind, level, x, z] = took[1];
    levels().RemoveArmy(Vec2(Camera::main()->worldToScreenPoint({x, 0, z})));
    // Three men, plus one placed, minus one removed. The reset and the last placement then leave a
    // field quite unlike the one the server holds.
    EXPECT_EQ(levels().CountActiveArmyPlayer(), 3);
    uiHub().ResetArmies();
    levels().placeArmyAt(-8, 12);
    player.until([] { return state() == GameState::game; });
    EXPECT_EQ(roster(), took);
    EXPECT_EQ(levels().tempUserAvailableGold, gold);
    catchUp(player);
    EXPECT_FALSE(uiHub().message_Gui->isShown());
    // Neither the refused man nor the late ones reached bob, and nor did the late removals.
    EXPECT_EQ(bob->take<pb::SetSoldierBDC>().size(), 3u);
    EXPECT_TRUE(bob->take<pb::CleanSoldierBDC>().empty() && bob->take<pb::CleanRoundArmyBDC>().empty());

    untilFight(player);
    EXPECT_TRUE(battle().player_bots.size() == 3 && battle().enemy_bots.size() == 1);
    player.untilResult(60);
    EXPECT_EQ(result().pvpResult, BattleResult::Win);
}

TEST_F(OnlineJourney, WhenTheBattleTimeIsUpTheDearerArmyWins) {
    // At 50 a man, bob's two are worth 100 against 150, 100 and 50.
    for (const auto& [own, outcome] :
         {std::pair{3, BattleResult::Win}, {2, BattleResult::Draw}, {1, BattleResult::Defeat}}) {
        const int score = LocalStore_Account::LoadRanking();
        // At 30 from the middle the armies do not meet before time runs out, so the price of the
        // men decides.
        deploy(own, 2, 30);
        catchUp(player);
        // Replaces the limit by 4 seconds. The match ends one second past zero on a clock 1.9 s
        // ahead of the fight: 4 + 1 - 1.9 = 3.1.
        receive(pb::GameStartBDC{4});
        untilFight(player);
        player.until([] { return result().isShown(); });
        EXPECT_NEAR(gameClock().now(), 4 + 1 - 1.9, 0.02);
        EXPECT_EQ(uiHub().game_Gui->Time_text->text, "-1");
        untilSettled(player);
        EXPECT_TRUE(result().pvpResult == outcome && player.shown(result().ResultPanel));
        // Only a draw leaves the score as it was; the other two outcomes must move it.
        EXPECT_EQ(LocalStore_Account::LoadRanking() == score, outcome == BattleResult::Draw);
        finishAndReturn();
    }
}

TEST_F(OnlineJourney, LateAndSenselessBroadcastsChangeNothing) {
    search();
    receive(pb::GameStartCountDownBDC{65});
    player.settle();
    EXPECT_FALSE(setUp().isShown()) << "there is no second team";
    player.tap(matching().back_Btn);

    deploy(3, 1, 20);
    // Sent once before the fight and once during it: a placement, a removal, a reset, a ready and
    // a start, which must leave three men against one.
    const auto interfere = [] {
        receive(pb::SetSoldierBDC{2, {7, man, 1, 5, 5}});
        receive(pb::CleanSoldierBDC{2, 0});
        receive(pb::CleanRoundArmyBDC{2});
        receive(pb::GamePrepareBDC{});
        receive(pb::GameStartBDC{});
    };
    catchUp(player);
    interfere();
    untilFight(player);
    interfere();
    player.run(3);
    EXPECT_TRUE(battle().canPlay) << "a start without seconds sets no limit";
    EXPECT_TRUE(battle().allPlayerBots == 3 && battle().allEnemyBots == 1 && levels().EnemyBotValues.empty());

    // The server gives up on a device that takes too long, and settles without it.
    player.advanceServerClock(600 * second);
    EXPECT_EQ(state(), GameState::gameover);
    untilSettled(player);
    // The server has already settled, so the game must end the match without uploading and without
    // waiting for a score.
    EXPECT_FALSE(uiHub().message_Gui->isShown()) << "an upload would be refused";
    EXPECT_FALSE(player.shown(result().scorePending));
}

}  // namespace
}  // namespace vexa
