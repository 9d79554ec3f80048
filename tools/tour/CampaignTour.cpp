// The level select screen, the results of levels and of the sandbox, and the cards.
#include "Tour.h"
#include "battle/result/GameOver_Gui.h"
#include "data/records/PropIds.h"
#include "engine/ui/controls/Button.h"
#include "setup/cards/CardDetail.h"
#include "setup/cards/UpgradeStatsValues_Gui.h"
#include "setup/levels/Level_Gui.h"
#include "support/game/Campaign.h"
#include "ui/lobby/Main_Gui.h"

namespace vexa {

// Two players in turn: the first wins a level and then loses one, the second comes with 41 levels
// won and gives the later views of the level screen. What the server holds for a player is set
// before logIn, so the client starts from those records.
VEXA_TOUR_LEG(levels) {
    Player& player = tour.launch();
    player.server().winLevels(player.id(), 2, 2);
    player.server().setCardLevel(player.id(), int(Army::Man), 3);
    player.logIn();
    openLevelSelect(player);
    player.run(0.5f);
    tour.shoot("level-select");
    // With two levels won on the server, the third is the next one to enter.
    enterLevel(player, 3);
    tour.shoot("setup-level");
    placeRank(player, Army::Man, 7, -10);
    placeRank(player, Army::Man, 6, -14);
    fight(player);
    player.run(0.5f);
    tour.shoot("result-level-won");

    // The result screen's restart button starts the second attempt. The settle must come before
    // placeRank, which needs the set-up screen and not the result still on top of it. One lone
    // unit is then placed, so that the fight is lost.
    player.tap(uiHub().gameOver_Gui->restart_Btn);
    player.settle();
    placeRank(player, Army::Man, 1, -8);
    GameOver_Gui::isFirstLevelFail = true;  // The shop's leg shows the offer that would cover this.
    fight(player);
    tour.shoot("result-level-lost");

    // From this launch on, uiHub() is read for the veteran, and the first player is not touched
    // again.
    Player& veteran = tour.launch();
    veteran.server().winLevels(veteran.id(), 41);
    veteran.logIn();
    openLevelSelect(veteran);
    veteran.run(0.5f);
    tour.shoot("level-select-chapter-2");
    veteran.tap(uiHub().level_Gui->Last_Unit);
    // The list is read after the tap on Last_Unit, so back() picks the last item as that tap
    // leaves the list.
    veteran.tap(uiHub().level_Gui->LevelItemGameObj.back());
    veteran.run(0.5f);
    tour.shoot("level-select-all-stars");
}

VEXA_TOUR_LEG(results) {
    Player& player = tour.launch();
    player.logIn();
    const std::pair<BattleResult, const char*> stops[] = {{BattleResult::Win, "result-sandbox-blue"},
                                                          {BattleResult::Defeat, "result-sandbox-red"},
                                                          {BattleResult::Draw, "result-sandbox-draw"}};
    // Each round must end on the menu button: the next playSandbox needs the result screen out of
    // its way.
    for (const auto& [result, name] : stops) {
        playSandbox(player, result);
        tour.shoot(name);
        player.tap(uiHub().gameOver_Gui->menu_Btn);
    }
}

VEXA_TOUR_LEG(cards) {
    Player& player = tour.launch();
    for (int kind = int(Army::Man); kind <= int(Army::BearRider); ++kind) {
        // Kinds divisible by five get no level and no count here, which leaves cards in their
        // initial state among the others. BearRider is let through, but its values are replaced
        // after the loop.
        if (kind % 5 == 0 && kind != int(Army::BearRider)) continue;
        // The remainder spreads the levels over the kinds: a kind numbered 13 gives 91 % 10 = 1
        // and so level 2. As multiples of five were skipped, no other kind than BearRider can come
        // out at level 1 or 6.
        player.server().setCardLevel(player.id(), kind, 1 + kind * 7 % 10);
        // Counts run from 0 to 7; kind 13 gives 39 % 8 = 7.
        player.server().setCount(player.id(), kind, kind * 3 % 8);
    }
    // Fixed values for the card whose upgrade is shown, so they must follow the loop, which has
    // already written to the same card. setCount takes currencies and unit kinds alike, as both
    // are plain prop numbers.
    player.server().setCardLevel(player.id(), int(Army::BearRider), 4);
    player.server().setCount(player.id(), int(Army::BearRider), 12);
    player.server().setCount(player.id(), int(Currency::Coin), 8450);
    player.logIn();
    player.tap(uiHub().main_Gui->upgradeStatsValues_Btn);
    player.settle();
    tour.shoot("cards");

    const UpgradeStatsValues_Gui& screen = *uiHub().upgradeStatsValues_Gui;
    // The extra second after settling gives the panel time to finish moving before the picture is
    // taken.
    const auto tapAndShoot = [&](const Driver::Target& target, const char* name) {
        player.tap(target);
        player.settle();
        player.run(1);
        tour.shoot(name);
    };
    tapAndShoot(cardOf(Army::BearRider), "card-detail");
    tapAndShoot(screen.InfoPanel->Buy_Button, "card-upgraded");
    // The layers are closed from the top down, first what the upgrade opened and then the card's
    // details, so that the next card can be reached.
    player.tap(screen.Black);
    player.tap(screen.closeInfo_Btn);
    player.tap(cardOf(Army::FireDragon));
    player.run(0.5f);
    // SkillObj is read after FireDragon's card was opened, so back() is the last skill of that
    // card and not of BearRider's.
    tapAndShoot(screen.InfoPanel->SkillObj.back(), "card-locked-skill");
}

}  // namespace vexa
