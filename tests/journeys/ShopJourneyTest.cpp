// Every way of buying, by real taps against the stand-in server and the desktop host.
#include "battle/result/GameOver_Gui.h"
#include "data/store/LocalStore_Players.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Toggle.h"
#include "lobby/boss/Shop_Gui.h"
#include "lobby/shop/ConversionCode_Gui.h"
#include "lobby/shop/FailPopPanel.h"
#include "lobby/shop/Pay_Gui.h"
#include "lobby/shop/ShopTest.h"
#include "support/TempFolder.h"

namespace vexa {
namespace {

using ShopJourney = ShopTest;

constexpr const char* bought = "物品购买成功";
// Paths into the payment panel of the desktop host; the tests press these to settle or drop an
// order.
constexpr const char* confirmPayment = "payPanel/Frame/Body/Confirm";
constexpr const char* cancelPayment = "payPanel/Frame/Body/Cancel";

TEST_F(ShopJourney, BuysCoinsUntilTheDiamondsRunOut) {
    arrive();
    tap("Coin_Btn");
    tap("CoinPanel/Panel 4");
    confirm(bought);
    // The second attempt must fail on the price alone, so the starting diamonds have to cover 750
    // once but not twice.
    expectSettled(startCoins + 20000, startDiamonds - 750);

    tap("CoinPanel/Panel 4");
    confirm("钻石不足");
    expectSettled(startCoins + 20000, startDiamonds - 750);
}

TEST_F(ShopJourney, CancelsAPaymentAndThenPays) {
    enterShop("vivo");
    EXPECT_EQ(textAt("DiamondPanel/Panel 12/Price_Txt"), "30元");
    tap("DiamondPanel/Panel 12");
    EXPECT_TRUE(player->shown(shop().MessagePanel));
    EXPECT_TRUE(player->sees("30.00 元"));
    tap(cancelPayment);
    confirm("支付已取消");
    // A cancelled order must change no balance and must leave the first-purchase mark in place,
    // which the next lines rely on.
    expectSettled(startCoins, startDiamonds);

    EXPECT_TRUE(player->shown("DiamondPanel/Panel 12/Down"));
    tap("DiamondPanel/Panel 12");
    tap(confirmPayment);
    confirm(bought);
    // The first purchase pays double: 320 becomes 640.
    expectSettled(startCoins, startDiamonds + 2 * 320);
    EXPECT_FALSE(player->shown("DiamondPanel/Panel 12/Down")) << "the first purchase's bonus is used up";
}

TEST_F(ShopJourney, PaysThroughTheChooser) {
    enterShop("hykb");
    tap("DiamondPanel/Panel 11");
    ASSERT_TRUE(uiHub().pay_Gui->isShown());
    // A tap near the corner, outside the chooser, closes it without starting an order.
    player->tapAt({20, 20});
    player->settle();
    EXPECT_FALSE(uiHub().pay_Gui->isShown());
    expectSettled(startCoins, startDiamonds);

    tap("DiamondPanel/Panel 11");
    tap("Ali_Btn");
    tap(confirmPayment);
    confirm(bought);
    // The first purchase of this panel is doubled, 2 × 60 = 120. The later one brings a plain 60,
    // for 180 in all.
    expectSettled(startCoins, startDiamonds + 120);

    // The cancelled order comes first and the paid one second. The result message is accepted in
    // both passes without checking its text, so the final balance is what shows that just one of
    // them counted.
    for (const char* answer : {cancelPayment, confirmPayment}) {
        tap("DiamondPanel/Panel 11");
        tap("We_Btn");
        EXPECT_TRUE(player->sees("微信支付订单"));
        tap(answer);
        player->confirm();
    }
    expectSettled(startCoins, startDiamonds + 180);
}

TEST_F(ShopJourney, GiftPacksCostDiamondsOnYyb) {
    enterShop("yyb");
    tap("BaseToogle");
    EXPECT_EQ(textAt("Panel 31/Price_Txt"), "60钻石");
    tap("Panel 31/Get_Btn");
    confirm(bought);
    // The price is taken from the diamonds directly, so no payment panel has to be confirmed here.
    expectSettled(startCoins + 1500, startDiamonds - 60);
    EXPECT_FALSE(player->shown("Panel 31")) << "it sells once";
}

TEST_F(ShopJourney, APaidPackOpensItsChest) {
    enterShop();
    tap("CelebrationToogle");
    EXPECT_EQ(textAt("Panel 43/Price_Txt"), "68元");
    tap("Panel 43/Get_Btn");
    tap(confirmPayment);
    // The chest takes the place of the usual success message; tapThroughChests taps it away and
    // returns how many it met.
    EXPECT_EQ(tapThroughChests(), 1);
    EXPECT_EQ(held(Currency::GoldBar), 380);
    expectSettled(startCoins + 3000 + 3000, startDiamonds);
}

TEST_F(ShopJourney, OpensOneChestAndThenTen) {
    enterShop();
    tap("BoxToogle");
    tap("BoxPanel/Panel 21/Get_Btn");
    EXPECT_EQ(tapThroughChests(), 1);
    expectSettled(startCoins + 600, startDiamonds - 60);

    tap("BoxPanel/Panel 21/Get10_Btn");
    EXPECT_EQ(tapThroughChests(), 11) << "ten and the bonus";
    // Ten chests cost 600 on top of the first 60. Of the coins, 11 × 600 are the first chest and
    // the ten bought together, and 1400 come from the bonus one.
    expectSettled(startCoins + 11 * 600 + 1400, startDiamonds - 660);

    // A refused chest leaves nothing behind for the next purchase to open.
    tap("BoxPanel/Panel 27/Get_Btn");
    confirm("钻石不足");
    tap("CoinToogle");
    tap("CoinPanel/Panel 1");
    confirm(bought);
    EXPECT_EQ(tapThroughChests(), 0);
}

TEST_F(ShopJourney, BuysDayCardsAndUnlocksASlot) {
    enterShop();
    tap("DayToogle");
    // DayInfos counts from zero and the slots from one, so entry 0 is what Slots/1 sells.
    const int kind = catalogue().DayInfos[0].Goods[0].Id;
    const int copies = player->server().count(player->id(), kind);
    tap("Slots/1/UnlockPanel/Button");
    tap("GoldButton");
    EXPECT_FALSE(player->shown(shop().PricePanel));
    EXPECT_TRUE(player->shown("Slots/1/UnlockPanel/buy"));
    // Compares the server's own count, so the card must have been delivered and not merely marked
    // as bought on screen.
    EXPECT_GT(player->server().count(player->id(), kind), copies);
    tap("Slots/3/UnlockPanel/Button");
    tap("DiammodButton");
    expectSettled(startCoins - 200, startDiamonds - 20);

    // Slot 5 is tried while slot 4 is still locked. The question appears all the same, and the
    // refusal comes after the confirmation without costing anything.
    tap("Slots/5/LockPanel");
    confirm("是否使用钻石解锁卡槽");
    confirm("请按顺序解锁卡槽");
    tap("Slots/4/LockPanel");
    player->confirm();
    // The 50 paid for slot 4 are the only change since the last check. Slot 5 then becomes the
    // next that can be unlocked, while slot 6 keeps its bar.
    expectSettled(startCoins - 200, startDiamonds - 20 - 50);
    EXPECT_TRUE(player->shown("Slots/4/UnlockPanel"));
    EXPECT_FALSE(player->shown("Slots/5/LockPanel/dontUnclock"));
    EXPECT_TRUE(player->shown("Slots/6/LockPanel/dontUnclock"));
}

TEST_F(ShopJourney, OnlyAFinishedVideoRefreshesTheDayCards) {
    enterShop("huawei");
    tap("DayToogle");
    const std::string first = textAt("Slots/1/UnlockPanel/Name_Txt");
    tap("AD_btn");
    tap("videoPanel/Skip");
    // Runs longer than the whole video would take, so a refresh that arrived in spite of the skip
    // would show up here.
    player->run(4);
    EXPECT_EQ(textAt("Slots/1/UnlockPanel/Name_Txt"), first);

    tap("AD_btn");
    player->run(3.2f);
    player->settle();
    EXPECT_NE(textAt("Slots/1/UnlockPanel/Name_Txt"), first);
}

TEST_F(ShopJourney, RedeemsAGiftCodeOnce) {
    arrive();
    tap("ConversionCode_Btn");
    const ConversionCode_Gui& popup = *uiHub().code_Gui;
    tap(popup.ok_Btn);
    EXPECT_FALSE(uiHub().message_Gui->isShown()) << "an empty field sends nothing";

    // The same code is sent twice. The expected balance is identical in both passes, which proves
    // that the second attempt adds nothing, and the field is emptied after either answer.
    for (const char* answer : {"兑换码领取成功", "该兑换码已经使用过了"}) {
        player->fill(popup.conversion_Txt, "VEXA2026");
        tap(popup.ok_Btn);
        confirm(answer);
        EXPECT_EQ(popup.conversion_Txt->text(), "");
        expectSettled(startCoins + 1000, startDiamonds + 100);
    }
    tap(popup.close_Btn);
    EXPECT_FALSE(popup.isShown());
}

TEST_F(ShopJourney, OpensOnTheTabAskedForAndElseOnDiamonds) {
    arrive();
    tap("Coin_Btn");
    EXPECT_TRUE(player->shown(shop().CoinPanel));
    tap(shop().back_Btn);
    tap("Coin_Btn");  // Within the second after which the last visit resets the tab.
    // Runs past the moment when the first visit's delayed reset was due, which must not change the
    // tab of the shop now open.
    player->run(2);
    EXPECT_TRUE(player->shown(shop().CoinPanel));

    tap(shop().back_Btn);
    // Here the reset has time to finish while the shop is closed, so the next visit starts on the
    // diamonds.
    player->run(1);
    tap("inApp_Btn");
    EXPECT_TRUE(player->shown(shop().DiamondPanel));
    EXPECT_FALSE(player->shown(shop().CoinPanel));
}

TEST_F(ShopJourney, TheMilestonePopupLeadsToItsOffer) {
    arrive();
    uiHub().gameOver_Gui->Show();
    FailPopPanel& popup = *uiHub().gameOver_Gui->object().getInChildren<FailPopPanel>();
    popup.object().setActive(true);
    // The popup switches itself off when it is activated with nothing to offer.
    EXPECT_FALSE(popup.object().activeSelf()) << "there is no offer yet";

    player->server().winLevels(player->id(), 3);
    player->server().offerMilestone(player->id());
    // The offer has to reach the client's catalogue before the popup is activated again, or it
    // would close itself as above.
    player->until([] { return !catalogue().MilestoneInfos.empty(); });
    popup.object().setActive(true);
    player->run(2);
    EXPECT_EQ(popup.goodNum2->text, "x80");
    tap(popup.toshopBtn);
    // Leaving for the shop must stop the repeating countdown, not just hide the popup.
    EXPECT_FALSE(popup.isInvoking("showTimeLeft"));

    EXPECT_EQ(textAt("Panel 51/Get_Btn/price"), "6");
    tap("Panel 51/Get_Btn");
    tap(confirmPayment);
    confirm(bought);
    expectSettled(startCoins, startDiamonds + 80);
    EXPECT_FALSE(player->shown(shop().MilestoneToogle));
    EXPECT_TRUE(player->shown(shop().DiamondPanel)) << "the tab that went leaves no blank page";
    player->run(2);  // A countdown that outlived its row would throw.
}

TEST_F(ShopJourney, UnlocksABossForGood) {
    const TempFolder folder;
    arriveWith({.dataDir = folder.path()});
    // Returns a copy, so each call shows the list as it is at that moment; a copy kept from before
    // the purchase would still say locked.
    const auto bosses = [] { return uiHub().localStore_Players->Players_SetUp; };
    for (const PlayersSetUp& boss : bosses()) {
        for (int kind = int(Army::Man); isArmyId(kind); ++kind) EXPECT_NE(boss.columnName, enumName(Army(kind)));
    }
    Shop_Gui& screen = *uiHub().shop_Gui;
    screen.Show();
    player->step();
    EXPECT_FALSE(screen.previous_Btn->interactable);
    // One tap fewer than there are bosses leads from the first to the last, where the next button
    // must go dead.
    for (std::size_t i = 1; i < bosses().size(); ++i) tap(screen.next_Btn);
    EXPECT_FALSE(screen.next_Btn->interactable);
    EXPECT_TRUE(player->sees("火龙"));

    // Brings the balance to exactly one below the price, so the refusal tests the boundary. The
    // single diamond added later makes it exact and leaves 0 after the purchase.
    uiHub().UnlockGems(bosses().back().price - 1 - startDiamonds, false);
    tap(screen.buy_Btn);
    player->untilText("钻石不足");
    EXPECT_EQ(bosses().back().status, "locked");

    uiHub().UnlockGems(1, false);
    tap(screen.buy_Btn);
    EXPECT_EQ(screen.consumables_Txt->text, "0");
    EXPECT_FALSE(player->shown(screen.buyPanel));
    // The buy panel is back for the boss before, so the purchase unlocked just the last one.
    tap(screen.previous_Btn);
    EXPECT_TRUE(player->shown(screen.buyPanel));

    // A second start on the same folder must read the unlock back from disk.
    arriveWith({.dataDir = folder.path()});
    EXPECT_EQ(bosses().back().status, "unlocked");
    EXPECT_EQ(bosses().front().status, "locked");
    // The folder is a local, destroyed when this body ends and so before the fixture; the game is
    // closed while its files still exist.
    quit();
}

}  // namespace
}  // namespace vexa
