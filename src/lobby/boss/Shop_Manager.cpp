#include "lobby/boss/Shop_Manager.h"

#include "battle/sound/Audio_Manager.h"
#include "data/store/LocalStore_Players.h"
#include "data/store/LocalStore_Saves.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "lobby/boss/Shop_Gui.h"
#include "ui/hub/Ui_Manager.h"

namespace vexa {
namespace {

PlayersSetUp& bossAt(int index) {
    return uiHub().localStore_Players->Players_SetUp.at(index);
}

}  // namespace

VEXA_COMPONENT(Shop_Manager, Players);

void Shop_Manager::onStart() {
    SetShopGui(currentIndex);
}

void Shop_Manager::SetShopGui(int target) {
    const PlayersSetUp& boss = bossAt(target);
    const Shop_Gui& screen = *uiHub().shop_Gui;
    if (boss.status == PlayersSetUp::locked) {
        screen.buyPanel->setActive(true);
        screen.price_Txt->text = std::to_string(boss.price);
    } else if (boss.status == PlayersSetUp::unlocked) {
        screen.buyPanel->setActive(false);
    }
    for (int i = 0; i < std::ssize(Players); ++i) Players[i]->setActive(i == target);
    screen.previous_Btn->interactable = target != 0;
    screen.next_Btn->interactable = target + 1 != std::ssize(Players);
}

void Shop_Manager::ChooseNext() {
    if (currentIndex + 1 < std::ssize(Players)) ++currentIndex;
    SetShopGui(currentIndex);
}

void Shop_Manager::ChoosePrevious() {
    if (currentIndex > 0) --currentIndex;
    SetShopGui(currentIndex);
}

void Shop_Manager::BuyPlayer() {
    Ui_Manager& hub = uiHub();
    PlayersSetUp& boss = bossAt(currentIndex);
    if (LocalStore_Saves::LoadConsumables() < boss.price) {
        hub.OpenToastShop();
        return hub.audio_Manager->BossBuyFailed();
    }
    log::info("Player Bought");
    boss.markUnlocked();
    LocalStore_Saves::SaveConsumables(-boss.price);
    LocalStore_Players::UnLockPlayer(boss.columnName);
    preferences().save();
    SetShopGui(currentIndex);
    hub.SetConsumablesTexts();
    hub.audio_Manager->BossBuySucceed();
}

}  // namespace vexa
