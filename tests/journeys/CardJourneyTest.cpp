/*
 * Plays the card upgrade screen as a user would and compares it with what the server was told.
 * Each test starts with onCardScreen, which writes coins, levels and copies to the server before
 * login and leaves the screen open. After that open() brings up one card's detail, taps do the
 * buying, and the static helpers read the result back through uiHub(). The cases cover paying,
 * replies that arrive late, boundary counts, sorting and text that must fit.
 */
#include <gmock/gmock.h>

#include "data/records/PropIds.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Dropdown.h"
#include "setup/Level_Manager.h"
#include "setup/cards/CardDetail.h"
#include "setup/cards/Flag_Gui.h"
#include "setup/cards/UpgradeStatsValues_Gui.h"
#include "support/game/Campaign.h"
#include "support/game/GameTest.h"
#include "ui/dialog/Message_Gui.h"
#include "ui/lobby/Main_Gui.h"

namespace vexa {
namespace {

using testing::ElementsAre;

// In the unit table a soldier's upgrade to level 5 takes 8 copies and 500 coins.
class CardJourney : public GameTest {
protected:
    struct Card {
        Army kind;
        int level, copies;
    };

    // Coins and card copies go through the same setCount and are told apart only by the enum's
    // number. Everything is written before logIn, so the screen opens on these values; a card left
    // out of the list keeps what the server holds for it.
    Player& onCardScreen(int coins, const std::vector<Card>& cards) {
        Player& player = launch();
        player.server().setCount(player.id(), int(Currency::Coin), coins);
        for (const Card& card : cards) {
            player.server().setCardLevel(player.id(), int(card.kind), card.level);
            player.server().setCount(player.id(), int(card.kind), card.copies);
        }
        player.logIn();
        player.tap(uiHub().main_Gui->upgradeStatsValues_Btn);
        player.settle();
        return player;
    }
    // Works from any state of the screen: a detail left open by an earlier call is closed first,
    // then the new card is tapped.
    static void open(Player& player, Army kind) {
        if (player.shown(screen().closeInfo_Btn)) player.tap(screen().closeInfo_Btn);
        player.tap(cardOf(kind));
        player.run(0.3f);
    }
    static UpgradeStatsValues_Gui& screen() { return *uiHub().upgradeStatsValues_Gui; }
    static CardDetail& detail() { return *screen().InfoPanel; }
    static int levelOf(Army kind) { return uiHub().level_Manager->getArmyInspector(kind)->LoadStatsLvL(); }
    static bool onStage(const std::string& figure) {
        return Driver::Target("ArmyShow_Go/Army/" + figure).require().active();
    }
    // The sprite alone tells whether the price can be paid. The button itself still takes taps
    // when it cannot, which the refusal test relies on.
    static bool looksAffordable() { return detail().Buy_Button->object().require<Image>().sprite.name() == "UpButton"; }
};

TEST_F(CardJourney, AnUpgradeIsMarkedPaidAndCelebrated) {
    // The price of 8 copies and 500 coins leaves 2 copies and 1 coin, hence the "2/12" and "1"
    // expected below. That no longer pays for another level, so the button's look and the lobby's
    // red point must both change.
    Player& player = onCardScreen(501, {{Army::Man, 4, 10}});
    EXPECT_THAT(player.texts(cardOf(Army::Man)), ElementsAre("可升级"));
    EXPECT_TRUE(uiHub().main_Gui->RedPoint->activeSelf());
    open(player, Army::Man);
    EXPECT_TRUE(player.sees("265→295"));
    // The figure depends on the card's level: Level1 at level 4, Level2 once level 5 is reached.
    EXPECT_TRUE(onStage("Man/Level1"));

    player.tap(detail().Buy_Button);
    player.settle();
    EXPECT_EQ(screen().Flag->Lv_R->text, "Lv5");
    EXPECT_EQ(screen().Flag->Life_L->text, "265");
    EXPECT_EQ(screen().Flag->Life_R->text, "295");
    player.tapAt(engine().screenSize / 2.0f);
    EXPECT_FALSE(player.shown(screen().LevelUp));
    EXPECT_EQ(detail().lv_Txt->text, "等级 5");
    EXPECT_EQ(detail().ExpText->text, "2/12");
    EXPECT_EQ(screen().Coin->text, "1");
    EXPECT_TRUE(onStage("Man/Level2"));
    EXPECT_FALSE(looksAffordable());
    EXPECT_FALSE(uiHub().main_Gui->RedPoint->activeSelf());
}

TEST_F(CardJourney, TheReplyRaisesTheCardThatWasAskedForAlsoAfterARefusal) {
    Player& player = onCardScreen(5000, {{Army::Man, 4, 8}, {Army::Camel, 1, 0}});
    // With no copies the Camel upgrade is refused. A client that still remembered this request
    // would raise the Camel when the later reply for the Man comes in.
    open(player, Army::Camel);
    player.tap(detail().Buy_Button);
    player.confirm();
    EXPECT_FALSE(player.shown(screen().LevelUp));

    // No frame passes between these, so the reply finds another card open.
    open(player, Army::Man);
    // The order matters: buy for the Man, close his detail, open the Camel. Calling onClick
    // directly avoids the frames that a tap would let pass.
    for (GameObject* button :
         {&detail().Buy_Button->object(), &screen().closeInfo_Btn->object(), &cardOf(Army::Camel)}) {
        button->require<Button>().onClick();
    }
    player.untilShown(screen().LevelUp);
    EXPECT_EQ(levelOf(Army::Man), 5);
    EXPECT_EQ(levelOf(Army::Camel), 1);
    EXPECT_EQ(screen().Flag->Lv_R->text, "Lv5");
    player.settle();
    EXPECT_EQ(detail().name_Txt->text, "骆驼兵");
}

TEST_F(CardJourney, LockedFullAndJustAffordableCardsReadRight) {
    Player& player = onCardScreen(500, {{Army::Man, 4, 9}, {Army::Camel, maxCardLevel, 3}});
    // At exactly 500 coins and 9 copies the list shows the level and count, not the "可升级" seen
    // with 501 coins and 10 copies, while the detail's button already looks affordable.
    EXPECT_THAT(player.texts(cardOf(Army::Man)), ElementsAre("士兵 lv4", "9/8"));
    open(player, Army::Man);
    EXPECT_TRUE(looksAffordable());

    // A card at the top level shows "Max" in place of its 3 copies, and its button keeps the word
    // but carries no price.
    EXPECT_THAT(player.texts(cardOf(Army::Camel)), ElementsAre("骆驼兵 lv10", "Max"));
    open(player, Army::Camel);
    EXPECT_FALSE(looksAffordable());
    EXPECT_THAT(player.texts(detail().Buy_Button), ElementsAre("升级"));

    open(player, Army::Wolf);
    EXPECT_EQ(detail().lv_Txt->text, "等级 0");
    // Opens a skill text on the Wolf, so that the switch to the Man can prove that neither the
    // text nor the second skill button stays behind.
    player.tap(detail().SkillObj[1]);
    EXPECT_TRUE(player.sees(uiHub().level_Manager->getArmyInspector(Army::Wolf)->SkillInfo[1].name + ":"));
    open(player, Army::Man);
    EXPECT_FALSE(player.shown(detail().SkillDes));
    EXPECT_FALSE(player.shown(detail().SkillObj[1]));

    // Leaves with the Man's detail open; the screen must come back without it.
    player.press(Key::Escape);
    player.settle();
    player.tap(uiHub().main_Gui->upgradeStatsValues_Btn);
    player.settle();
    EXPECT_FALSE(player.shown(screen().ArmyPanel));
}

TEST_F(CardJourney, TheSortChoiceOrdersTheCards) {
    Player& player = onCardScreen(0, {{Army::Man, 6, 0}, {Army::FireDragon, 2, 0}});
    // The default order puts the level 2 FireDragon ahead of the level 6 Man, and option 1
    // reverses that.
    EXPECT_EQ(cardOf(Army::FireDragon).siblingIndex(), 0);
    player.choose(screen().Sort, 1);
    EXPECT_EQ(cardOf(Army::Man).siblingIndex(), 0);
}

TEST_F(CardJourney, EveryTextOfEveryKindFitsItsPanel) {
    Player& player = onCardScreen(0, {});
    for (const ArmyInspector& kind : uiHub().level_Manager->Armys) {
        open(player, kind.army);
        // Guards the index in the next step, which also counts on every kind having at least one
        // skill. Tapping the last skill brings its description into the check.
        ASSERT_LE(kind.SkillInfo.size(), detail().SkillObj.size());
        player.tap(detail().SkillObj[kind.SkillInfo.size() - 1]);
        for (const Text* text : detail().object().getAllInChildren<Text>()) {
            EXPECT_FALSE(text->object().active() && text->truncated()) << text->text;
        }
    }
}

}  // namespace
}  // namespace vexa
