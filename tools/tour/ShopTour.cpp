// The shop's seven tabs and its popups, payments, the gift code, the toasts and the boss-unit shop.
#include <ctime>

#include "Tour.h"
#include "battle/result/GameOver_Gui.h"
#include "data/records/PropIds.h"
#include "lobby/boss/Shop_Gui.h"
#include "lobby/shop/FailPopPanel.h"
#include "lobby/shop/InApp_Gui.h"

namespace vexa {
namespace {

/// Logs in a player of some means, with a milestone offer open.
void arriveWithOffer(Player& player) {
    player.server().setTime(std::time(nullptr) * 1000);  // Offers count down by the device's clock.
    player.server().setCount(player.id(), int(Currency::Coin), 12860);
    player.server().setCount(player.id(), int(Currency::Diamond), 1540);
    player.server().winLevels(player.id(), 3);
    player.server().offerMilestone(player.id());
    player.logIn();
}

}  // namespace

VEXA_TOUR_LEG(shop) {
    Player& player = tour.launchOn("huawei");
    arriveWithOffer(player);
    tour.visit("inApp_Btn", "shop-diamonds");
    tour.visit("CoinToogle", "shop-coins");
    tour.visit("BoxToogle", "shop-chests");
    tour.visit("BoxPanel/Panel 25/ImageBg", "shop-chest-preview");
    player.tap("LookBoxPanel/bg/Close");
    player.tap("DayToogle");
    tour.visit("Slots/2/UnlockPanel/Button", "shop-card-price");
    tour.visit("GoldButton", "shop-day-cards");
    tour.visit("AD_btn", "host-video");
    player.tap("videoPanel/Skip");
    tour.visit("BaseToogle", "shop-gifts");
    tour.visit("MilestoneToogle", "shop-milestone");
    tour.visit("CelebrationToogle", "shop-celebration");
    uiHub().inApp_Gui->MessagePanel->setActive(true);  // The stand-in answers too fast to catch it.
    player.run(0.5f);
    tour.shoot("shop-wait");
}

VEXA_TOUR_LEG(payment) {
    Player& player = tour.launchOn("hykb");
    player.logIn();
    tour.visit("ConversionCode_Btn", "gift-code");
    player.press(Key::Escape);
    player.tap("Diamond_Btn");
    player.settle();
    tour.visit("DiamondPanel/Panel 13", "pay-chooser");
    tour.visit("Ali_Btn", "host-pay");
}

// The milestone popup, and what nothing in the game opens.
VEXA_TOUR_LEG(offers) {
    Player& player = tour.launch();
    arriveWithOffer(player);
    uiHub().shop_Gui->Show();
    player.step();
    tour.visit("Shop_Gui/Body/next_Btn", "boss-shop");
    tour.visit("infoBoss_Btn", "boss-shop-info");
    player.press(Key::Escape);
    uiHub().OpenToastShop();
    player.run(0.5f);
    tour.shoot("toast-shop");
    player.run(2);
    player.tap("Shop_Gui/TitleBar/Back");
    uiHub().OpenToast("愿将军旗开得胜");
    player.run(0.5f);
    tour.shoot("toast");
    player.run(2);

    GameOver_Gui& result = *uiHub().gameOver_Gui;
    result.Show();
    result.object().getInChildren<FailPopPanel>()->object().setActive(true);
    player.run(0.5f);
    tour.shoot("milestone-popup");
}

}  // namespace vexa
