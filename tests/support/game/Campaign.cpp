/*
 * Plays the campaign and sandbox through the screens' own buttons and ground taps. Each step
 * expects its screen to be open already, and those that lead to another screen wait for the game
 * to settle or for the result. playSandbox() chains the smaller steps into a whole battle.
 */
#include "support/game/Campaign.h"

#include "engine/ui/controls/Button.h"
#include "setup/Level_Manager.h"
#include "setup/cards/UpgradeStatsValues_Gui.h"
#include "setup/levels/Level_Gui.h"
#include "setup/screens/Game_Gui.h"
#include "setup/screens/Pause_Gui.h"
#include "ui/lobby/Main_Gui.h"

namespace vexa {

void openLevelSelect(Player& player) {
    player.tap(uiHub().main_Gui->playLevels_Btn);
    player.settle();
}

// Numbers count from 1, so level 1 is item 0; at() throws for a number outside the list.
void enterLevel(Player& player, int number) {
    player.tap(uiHub().level_Gui->LevelItemGameObj.at(number - 1));
    player.tap(uiHub().level_Gui->Play_Btn);
    player.settle();
}

// The rank is centred on z = 0: four units go to 6, 2, -2 and -6, a single one to 0. Both armies
// are counted, so the check works for either side's half.
void placeRank(Player& player, Army kind, int count, float x) {
    constexpr float spacing = 4;
    player.chooseUnit(kind);
    const auto placed = [] {
        return uiHub().level_Manager->CountActiveArmyPlayer() + uiHub().level_Manager->CountActiveArmyEnemy();
    };
    const int before = placed();
    // From the far end, since a tap on a unit in front of the spot would remove that unit.
    for (int i = 0; i < count; ++i) player.tapGround(x, (float(count - 1) / 2 - float(i)) * spacing);
    if (placed() != before + count) throw DriverError("not all of the rank could be placed");
}

void fight(Player& player) {
    player.startBattle();
    player.untilResult();
}

void surrender(Player& player) {
    player.startBattle();
    player.tap(uiHub().game_Gui->pause_Btn);
    player.tap(uiHub().pause_Gui->surrender_Btn);
    player.untilResult();
}

// Numbers decide the battle: 4 against 1 for a win, 1 against 4 for a defeat. A draw sets 1
// against 1 and surrenders.
void playSandbox(Player& player, BattleResult result) {
    player.tap(uiHub().main_Gui->playCustom_Btn);
    player.settle();
    placeRank(player, Army::Man, result == BattleResult::Win ? 4 : 1, -8);
    placeRank(player, Army::Man, result == BattleResult::Defeat ? 4 : 1, 8);
    result == BattleResult::Draw ? surrender(player) : fight(player);
}

GameObject& cardOf(Army kind) {
    Level_Manager& levels = *uiHub().level_Manager;
    // The inspector's position in Armys is also the index of its card, so both lists must keep the
    // same order.
    return *uiHub().upgradeStatsValues_Gui->ArmyItems.at(levels.getArmyInspector(kind) - levels.Armys.data());
}

}  // namespace vexa
