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

void tapAndShoot(Tour& tour, Player& player, const char* path, const char* picture) {
    player.tap(path);
    player.settle();
    player.run(0.5f);
    tour.shoot(picture);
}

}  // namespace

VEXA_TOUR_LEG(shop) {
    Player& player = tour.launchOn("huawei");
    arriveWithOffer(player);
    tapAndShoot(tour, player, "inApp_Btn", "shop-diamonds");
    tapAndShoot(tour, player, "CoinToogle", "shop-coins");
    tapAndShoot(tour, player, "BoxToogle", "shop-chests");
    tapAndShoot(tour, player, "BoxPanel/Panel 25/ImageBg", "shop-chest-preview");
    player.tap("LookBoxPanel/bg/Close");
    player.tap("DayToogle");
    tapAndShoot(tour, player, "Slots/2/UnlockPanel/Button", "shop-card-price");
    tapAndShoot(tour, player, "GoldButton", "shop-day-cards");
    tapAndShoot(tour, player, "AD_btn", "host-video");
    player.tap("videoPanel/Skip");
    tapAndShoot(tour, player, "BaseToogle", "shop-gifts");
    tapAndShoot(tour, player, "MilestoneToogle", "shop-milestone");
    tapAndShoot(tour, player, "CelebrationToogle", "shop-celebration");
    uiHub().inApp_Gui->MessagePanel->setActive(true);  // The stand-in answers too fast to catch it.
    player.run(0.5f);
    tour.shoot("shop-wait");
}

VEXA_TOUR_LEG(payment) {
    Player& player = tour.launchOn("hykb");
    player.logIn();
    tapAndShoot(tour, player, "ConversionCode_Btn", "gift-code");
    player.press(Key::Escape);
    player.tap("Diamond_Btn");
    player.settle();
    tapAndShoot(tour, player, "DiamondPanel/Panel 13", "pay-chooser");
    tapAndShoot(tour, player, "Ali_Btn", "host-pay");
}

// The milestone popup, and what nothing in the game opens.
VEXA_TOUR_LEG(offers) {
    Player& player = tour.launch();
    arriveWithOffer(player);
    uiHub().shop_Gui->Show();
    player.step();
    tapAndShoot(tour, player, "Shop_Gui/Body/next_Btn", "boss-shop");
    tapAndShoot(tour, player, "infoBoss_Btn", "boss-shop-info");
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
