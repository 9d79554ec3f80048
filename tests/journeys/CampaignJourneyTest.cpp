/*
 * Plays whole stretches of the campaign through the interface, from login through level select,
 * army setup and battle to the result screen, and then checks both what is displayed and what was
 * stored. A test prepares progress on the server, mostly before logIn() so that the client starts
 * with it, and then acts through the player. The helpers reach the current screens through
 * uiHub(), so they need a launched game. Screens that change after a tap are given time to settle
 * before the next tap or check.
 */
#include <gmock/gmock.h>

#include "battle/result/GameOver_Gui.h"
#include "battle/result/ResultEffects.h"
#include "data/records/PropIds.h"
#include "data/store/LocalStore_Saves.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "lobby/shop/FailPopPanel.h"
#include "lobby/shop/InAppManager.h"
#include "net/protocol/Prop.h"
#include "setup/Level_Manager.h"
#include "setup/cards/CardDetail.h"
#include "setup/cards/UpgradeStatsValues_Gui.h"
#include "setup/levels/Level_Gui.h"
#include "setup/screens/SetUpArmy_Gui.h"
#include "support/TempFolder.h"
#include "support/game/Campaign.h"
#include "support/game/GameTest.h"
#include "ui/lobby/Main_Gui.h"

namespace vexa {
namespace {

using testing::Contains;

class CampaignJourney : public GameTest {
protected:
    // The wins are entered before logIn(), so the client already has these grades when the player
    // arrives.
    Player& afterWinning(int levels, int stars = 3) {
        Player& player = launch();
        player.server().winLevels(player.id(), levels, stars);
        player.logIn();
        return player;
    }
    static void tapAndSettle(Player& player, const Driver::Target& target) {
        player.tap(target);
        player.settle();
    }
    static Level_Manager& levels() { return *uiHub().level_Manager; }
    static Level_Gui& select() { return *uiHub().level_Gui; }
    static SetUpArmy_Gui& setUp() { return *uiHub().setUpArmy_Gui; }
    static GameOver_Gui& result() { return *uiHub().gameOver_Gui; }
    static ResultEffect effect() { return result().EffectsAni->levelWin(); }

    static int resultStars() {
        return int(std::ranges::count_if(result().stars, [](GameObject* star) { return star->active(); }));
    }
    // Takes the level's number counted from 1, while the list counts from 0, and recognises an
    // earned star by the name of its sprite.
    static int starsOfItem(int number) {
        return int(std::ranges::count_if(select().LevelItemGameObj.at(number - 1)->getAllInChildren<Image>(),
                                         [](Image* image) { return image->sprite.name() == "star"; }));
    }
};

TEST_F(CampaignJourney, TheMainRoadIsFoundAgainAfterARestart) {
    const TempFolder folder;
    int stars = 0, coins = 0;
    {
        Player& player = launch({.dataDir = folder.path()});
        player.server().setCount(player.id(), int(Army::Man), 2);
        player.logIn();
        // Read before the battle: the stored coins plus the first reward of level 1 are what the
        // store must hold after the win, and the price of the upgrade is taken off later.
        coins = LocalStore_Saves::LoadCoins() + *levels().LevelsValues[0].rewards.at(0).Num;
        openLevelSelect(player);
        player.tap(select().LevelItemGameObj[1]);
        // Tapping the second level must leave the first one selected, as its reward text is still
        // on display.
        EXPECT_TRUE(player.sees("1-1通关奖励")) << "the second level is locked";

        enterLevel(player, 1);
        placeRank(player, Army::Camel, 4, -10);
        fight(player);
        ASSERT_EQ(effect(), ResultEffect::LevelWon);
        stars = resultStars();
        EXPECT_EQ(stars, levels().getStars(true));
        EXPECT_TRUE(player.sees("金币 " + std::to_string(*levels().currentLevel().rewards.at(0).Num)));
        EXPECT_EQ(LocalStore_Saves::LoadCoins(), coins);
        EXPECT_FALSE(player.shown(result().report_Btn));

        player.tapText("下一关");
        player.settle();
        EXPECT_EQ(setUp().level_Txt->text, "1-2");
        // Going on to the next level clears the army, whereas a retry keeps it.
        EXPECT_EQ(levels().CountActiveArmyPlayer(), 0);
        tapAndSettle(player, setUp().back_Btn);
        tapAndSettle(player, select().back_Btn);

        tapAndSettle(player, uiHub().main_Gui->upgradeStatsValues_Btn);
        player.tap(cardOf(Army::Man));
        player.run(0.5f);
        tapAndSettle(player, uiHub().upgradeStatsValues_Gui->InfoPanel->Buy_Button);
        // Index 1 holds the price of reaching level 2, the level the card is expected to have
        // after the restart.
        coins -= levels().getArmyInspector(Army::Man)->StatsValuesLvL[1].coin;
    }

    Player& player = launch({.dataDir = folder.path()});
    player.logIn();
    // The second launch shares only the data folder with the first, so the coins, the card level,
    // the stars and the choice of level 1-2 must all come back after it.
    EXPECT_EQ(LocalStore_Saves::LoadCoins(), coins);
    EXPECT_EQ(levels().getArmyInspector(Army::Man)->LoadStatsLvL(), 2);
    openLevelSelect(player);
    EXPECT_TRUE(player.sees("1-2通关奖励"));
    EXPECT_EQ(starsOfItem(1), stars);
    EXPECT_EQ(select().Star_Txt->plainText(), std::to_string(stars) + "/90");
}

TEST_F(CampaignJourney, ALostLevelWonOnRetryIsRatedByTheRetryAlone) {
    Player& player = launch();
    player.server().setCardLevel(player.id(), int(Army::Camel), maxCardLevel);
    player.logIn();
    openLevelSelect(player);
    enterLevel(player, 1);
    placeRank(player, Army::Man, 2, -30);
    fight(player);
    EXPECT_EQ(effect(), ResultEffect::LevelLost);
    EXPECT_EQ(resultStars(), 0);
    EXPECT_EQ(levels().GetHighestLevelId(), 0);

    player.tapText("再来一次");
    player.settle();
    EXPECT_EQ(setUp().level_Txt->text, "1-1");
    EXPECT_EQ(levels().CountActiveArmyPlayer(), 2) << "the army stands where it stood";
    placeRank(player, Army::Camel, 3, -8);
    fight(player);
    // The three stars expected below rest on an army without losses, so the test stops here if a
    // unit fell, rather than blaming the rating. The two men kept from the lost attempt count as
    // well.
    ASSERT_EQ(levels().RemainArmyPrice, levels().AllArmyPrice) << "the camels are to win without a loss";
    EXPECT_EQ(resultStars(), 3);
    EXPECT_EQ(LocalStore_Saves::LoadLevelStarts(1), 3);
}

TEST_F(CampaignJourney, OnlyTheFirstDefeatOfARunBringsTheOffer) {
    Player& player = afterWinning(3);
    player.server().offerMilestone(player.id());
    // The offer is made after the login, so the test waits until the client has received it; a
    // defeat before that would have nothing to offer.
    player.until([] { return !uiHub().iapManager->MilestoneInfos.empty(); });
    openLevelSelect(player);
    enterLevel(player, 4);
    placeRank(player, Army::Man, 1, -20);
    surrender(player);
    // This tap also proves that the first defeat opened the offer, as it needs the panel's close
    // button. The second defeat must reach the result without it.
    player.tap(result().FailPopPanel->require<FailPopPanel>().closeBtn);
    tapAndSettle(player, result().restart_Btn);

    surrender(player);
    EXPECT_EQ(effect(), ResultEffect::LevelLost);
    EXPECT_FALSE(player.shown(result().FailPopPanel));
}

TEST_F(CampaignJourney, AFirstWinUnlocksACardAndAReplayPaysNothing) {
    Player& player = launch();
    player.server().winLevels(player.id(), 2);
    player.server().setCardLevel(player.id(), int(Army::Man), maxCardLevel);
    player.logIn();
    const auto winTheThirdLevel = [&] {
        openLevelSelect(player);
        enterLevel(player, 3);
        placeRank(player, Army::Man, 8, -8);
        fight(player);
        // A failed ASSERT leaves only this lambda, not the test, so the checks after the call
        // would still run.
        ASSERT_EQ(effect(), ResultEffect::LevelWon);
    };

    winTheThirdLevel();
    std::vector<std::string> pictures;
    for (const Image* image : result().ReCardGroup->getAllInChildren<Image>())
        pictures.emplace_back(image->sprite.name());
    // A card's picture is named after the number of its army type, which is how the unlocked one
    // is recognised.
    EXPECT_THAT(pictures, Contains(std::to_string(int(Army::SpearMan))));
    EXPECT_TRUE(player.sees("解锁新兵种"));
    EXPECT_EQ(levels().getArmyInspector(Army::SpearMan)->LoadStatsLvL(), 1);
    tapAndSettle(player, result().menu_Btn);

    winTheThirdLevel();
    EXPECT_FALSE(player.shown(result().ReWardGroup_Level));
    EXPECT_FALSE(player.sees("解锁新兵种"));
}

TEST_F(CampaignJourney, AnswersThatCameWhileTheResultWasClosedAreNotListedWithTheNext) {
    Player& player = afterWinning(0);
    levels().gameMode = GameMode::Levels;
    // Both answers arrive while the result screen is closed and before any level is entered, so
    // the mode is set by hand above. The coin entry must not turn up in the next result, which
    // still has to list rewards of its own.
    result().ReflashRecard({int(Army::Wolf), 12345});
    result().ReflashReward({{.Id = int(Currency::Coin), .Num = 7}});
    openLevelSelect(player);
    enterLevel(player, 1);
    placeRank(player, Army::Camel, 4, -10);
    fight(player);
    EXPECT_THAT(player.texts(result()), testing::Not(Contains("金币 7")));
    EXPECT_TRUE(player.shown(result().ReWardGroup_Level));
}

TEST_F(CampaignJourney, TheSandboxShowsEachResultAndGradesNothing) {
    Player& player = afterWinning(0);
    const std::pair<BattleResult, const char*> cases[] = {
        {BattleResult::Win, "蓝队胜利"}, {BattleResult::Defeat, "红队胜利"}, {BattleResult::Draw, "平局"}};
    for (const auto& [outcome, headline] : cases) {
        playSandbox(player, outcome);
        // Checks all three headlines for every outcome: the one that belongs to it must be visible
        // and the other two must not.
        for (const auto& other : cases) EXPECT_EQ(player.sees(other.second), other.first == outcome) << headline;
        EXPECT_EQ(resultStars(), 0);
        // Draw is the last case and its result stays open, because the restart button tapped after
        // the loop is on that screen.
        if (outcome != BattleResult::Draw) tapAndSettle(player, result().menu_Btn);
    }
    EXPECT_EQ(LocalStore_Saves::LoadLevelStarts(1), 0);

    tapAndSettle(player, result().restart_Btn);
    EXPECT_EQ(levels().CountActiveArmyPlayer(), 1);
    EXPECT_EQ(levels().CountActiveArmyEnemy(), 1);
}

TEST_F(CampaignJourney, ChaptersKeepThePickAndEachStarRewardIsClaimedOnce) {
    Player& player = afterWinning(71);
    openLevelSelect(player);
    EXPECT_EQ(select().Unit_Txt->text, "第3章");
    EXPECT_FALSE(player.shown(select().RedPoint));
    player.tap(select().Next_Unit);
    EXPECT_FALSE(player.shown(select().Next_Unit));
    // One tap forward led from the third chapter to the last, so three taps back reach the first,
    // where the button for going back disappears. The chosen level stays at index 71, the one
    // after 71 wins, whichever chapter is open.
    for (int i = 0; i < 3; ++i) player.tap(select().Last_Unit);
    EXPECT_FALSE(player.shown(select().Last_Unit));
    EXPECT_TRUE(player.sees("3-2通关奖励"));
    EXPECT_EQ(levels().levelIndex, 71);

    const int before = LocalStore_Saves::LoadConsumables();
    EXPECT_TRUE(player.shown(select().RedPoint));
    tapAndSettle(player, select().Star_Btn);
    player.confirm();
    EXPECT_GT(LocalStore_Saves::LoadConsumables(), before);
    // Claiming clears the mark for the open chapter only. The second chapter has its own unclaimed
    // reward, so its mark appears once that chapter is opened.
    EXPECT_FALSE(player.shown(select().RedPoint)) << "the second chapter's reward is not this one's";
    player.tap(select().Next_Unit);
    EXPECT_TRUE(player.shown(select().RedPoint));
}

TEST_F(CampaignJourney, BeforeTheGradesArriveTheFirstChapterIsLocked) {
    Player& player = launch();
    player.untilLoginScreen();
    // Opened directly at the login screen, before any grades exist, so every item has to display
    // its lock.
    select().Show();
    EXPECT_EQ(select().Unit_Txt->text, "第1章");
    for (GameObject* item : select().LevelItemGameObj) EXPECT_TRUE(item->at("Lock").activeSelf());
}

TEST_F(CampaignJourney, AHeldLevelArrowRepeatsForItsOwnFingerOnly) {
    Player& player = afterWinning(20);
    openLevelSelect(player);
    enterLevel(player, 1);
    const Vec2 arrow = player.pointOn(setUp().nextLevel_Btn);
    player.pointerDown(arrow, 0);
    player.pointerDown(arrow, 1);
    player.pointerUp(arrow, 1);
    // The press of finger 0 moves from index 0 to 1 at once, and repeats have not begun after 0.6
    // seconds. The second finger's press and release neither add a step nor end the hold: three
    // repeats follow within the next 0.37 seconds, giving 4. Lifting finger 0 stops them without a
    // further step.
    player.run(0.6f);
    EXPECT_EQ(levels().levelIndex, 1);
    player.run(0.37f);
    EXPECT_EQ(levels().levelIndex, 4);
    player.pointerUp(arrow, 0);
    player.run(1);
    EXPECT_EQ(levels().levelIndex, 4);
}

}  // namespace
}  // namespace vexa
