// The fixture of the shop's tests: a logged-in player of some means, standing in the shop.
#pragma once

#include "data/records/PropIds.h"
#include "engine/ui/Text.h"
#include "lobby/chests/BoxOpen_Gui.h"
#include "lobby/shop/InAppManager.h"
#include "lobby/shop/InApp_Gui.h"
#include "support/game/GameTest.h"
#include "ui/dialog/Message_Gui.h"

namespace vexa {

class ShopTest : public GameTest {
protected:
    static constexpr int startCoins = 5000, startDiamonds = 1000;

    void arrive(const std::string& channel = "test") { arriveWith({.host = {.channel = channel}}); }

    void arriveWith(Settings settings) {
        player = &launch(std::move(settings));
        player->server().setCount(player->id(), int(Currency::Coin), startCoins);
        player->server().setCount(player->id(), int(Currency::Diamond), startDiamonds);
        player->logIn();
    }

    void enterShop(const std::string& channel = "test") {
        arrive(channel);
        tap("inApp_Btn");
    }

    /// Taps through the opened chests and counts them.
    int tapThroughChests() {
        int count = 0;
        for (; count < 100 && player->shown(uiHub().boxopen_Gui); ++count) tap(uiHub().boxopen_Gui);
        return count;
    }

    int held(Currency currency) { return player->server().count(player->id(), int(currency)); }

    /// The server holds these amounts, the shop shows them, and nothing is awaited any more.
    void expectSettled(int coins, int diamonds) {
        EXPECT_EQ(held(Currency::Coin), coins);
        EXPECT_EQ(held(Currency::Diamond), diamonds);
        EXPECT_EQ(shop().gold_Txt->text, std::to_string(coins));
        EXPECT_EQ(shop().consumables_Txt->text, std::to_string(diamonds));
        EXPECT_FALSE(shop().MessagePanel->activeSelf());
    }

    static InApp_Gui& shop() { return *uiHub().inApp_Gui; }
    static InAppManager& catalogue() { return *uiHub().iapManager; }
    static GameObject& at(const std::string& path) { return Driver::Target(path).require(); }
    static std::string textAt(const std::string& path) { return at(path).require<Text>().text; }

    Player* player = nullptr;
};

}  // namespace vexa
