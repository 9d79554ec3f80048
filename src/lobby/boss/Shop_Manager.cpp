/*
 * Keeps one index into the stored boss list and shows the page, price and arrows that belong to
 * it. The arrow handlers move the index through Choose_Handler and redraw through SetShopGui,
 * while a purchase changes the entry and the save store first and then redraws the same page.
 * Pages in Players and entries in Players_SetUp are matched by index alone, so both lists must
 * keep the same order.
 */
#include "lobby/boss/Shop_Manager.h"

#include "battle/sound/Audio_Manager.h"
#include "data/store/LocalStore_Players.h"
#include "data/store/LocalStore_Saves.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "lobby/boss/Shop_Gui.h"
#include "net/protocol/LobbyRecords.h"
#include "ui/hub/Ui_Manager.h"

namespace vexa {
namespace {

// The reference leads into the hub's own list, so a change made through it is what the next redraw
// reads.
PlayersSetUp& bossAt(int index) {
    return uiHub().localStore_Players->Players_SetUp.at(index);
}

// A status other than these two leaves the panel as it was.
void showBuyPanel(const PlayersSetUp& boss) {
    const Shop_Gui& screen = *uiHub().shop_Gui;
    if (boss.status == PlayersSetUp::locked) {
        screen.buyPanel->setActive(true);
        screen.price_Txt->text = std::to_string(boss.price);
    } else if (boss.status == PlayersSetUp::unlocked) {
        screen.buyPanel->setActive(false);
    }
}

}  // namespace

VEXA_COMPONENT(Shop_Manager, Players);

void Shop_Manager::onStart() {
    SetShopGui(currentIndex);
}

void Shop_Manager::SetShopGui(int target) {
    const Shop_Gui& screen = *uiHub().shop_Gui;
    showBuyPanel(bossAt(target));
    for (int i = 0; i < std::ssize(Players); ++i) Players[i]->setActive(i == target);
    screen.previous_Btn->interactable = target != 0;
    screen.next_Btn->interactable = target + 1 != std::ssize(Players);
}

void Shop_Manager::ChooseNext() {
    SetShopGui(Choose_Handler(ChooseOption::Next));
}

void Shop_Manager::ChoosePrevious() {
    SetShopGui(Choose_Handler(ChooseOption::Previous));
}

int Shop_Manager::Choose_Handler(ChooseOption option) {
    // At either end the index stays put, so the caller just redraws the same page.
    if (option == ChooseOption::Next && currentIndex + 1 < std::ssize(Players)) ++currentIndex;
    if (option == ChooseOption::Previous && currentIndex > 0) --currentIndex;
    return currentIndex;
}

void Shop_Manager::CheckIfBossIsLocked() const {
    showBuyPanel(bossAt(currentIndex));
}

void Shop_Manager::BuyPlayer() {
    Ui_Manager& hub = uiHub();
    PlayersSetUp& boss = bossAt(currentIndex);
    if (LocalStore_Saves::LoadConsumables() < boss.price) {
        hub.OpenToastShop();
        return hub.audio_Manager->BossBuyFailed();
    }
    log::info("Player Bought");
    // Must come before SetShopGui, which reads the status to decide whether the buy panel is still
    // shown.
    boss.markUnlocked();
    LocalStore_Saves::SaveConsumables(-boss.price);
    LocalStore_Players::UnLockPlayer(boss.columnName);
    preferences().save();
    SetShopGui(currentIndex);
    hub.SetConsumablesTexts();
    hub.audio_Manager->BossBuySucceed();
}

void Shop_Manager::BuyCoin(const pb::MallInfo& info) {
    if (info.Costs.empty() || info.Goods.empty()) return log::error("Coin pack {} is incomplete", info.mallId);
    const int price = info.Costs[0].Num;
    // A negative price would pass the balance test and then add diamonds instead of taking them.
    if (price < 0 || LocalStore_Saves::LoadConsumables() < price) return;
    LocalStore_Saves::SaveConsumables(-price);
    uiHub().UnlockCoins(info.Goods[0].Num, false);
}

}  // namespace vexa
