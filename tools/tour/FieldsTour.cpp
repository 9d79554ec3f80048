// A mixed battle on each of the five fields. Between them, the armies hold every kind of unit.
#include <array>

#include "Tour.h"
#include "engine/ui/controls/Button.h"
#include "setup/Level_Manager.h"
#include "setup/cameras/Camera_Best.h"
#include "setup/screens/Game_Gui.h"
#include "setup/screens/SetUpArmy_Gui.h"
#include "ui/lobby/Main_Gui.h"

namespace vexa {
namespace {

/// From the front to the rear.
using Ranks = std::array<Army, 5>;

// The position of a kind in its ranks decides its depth and spacing in drawUp, so light infantry
// belongs first and large machines last.
struct Meeting {
    std::string field;
    Ranks blue, red;
};

// Builds one army as five lines parallel to z, at x = side * depth. With side 1 the lines stand at
// 9 to 32, with -1 they are mirrored to -9 to -32, so the two fronts are 18 apart. A side other
// than 1 or -1 would scale the depths as well.
void drawUp(Player& player, const Ranks& ranks, float side) {
    constexpr std::array<float, 5> depths = {9, 13, 19, 25, 32};
    constexpr std::array<float, 5> spacings = {2.5f, 2.5f, 7, 3, 10};
    constexpr float flank = 15;
    for (std::size_t i = 0; i < ranks.size(); ++i) {
        player.chooseUnit(ranks[i]);
        // Both ends of the flank are included: a spacing of 2.5 gives 13 units, 7 gives 5 (z from
        // -15 to 13), 3 gives 11 and 10 gives 4, so an army has 46. The kind must be chosen first,
        // because placeArmyAt is given a position and no kind.
        for (float z = -flank; z <= flank; z += spacings[i]) uiHub().level_Manager->placeArmyAt(side * depths[i], z);
    }
    player.run(0.5f);
}

void watchFromClose() {
    // Moves the battle camera's object directly instead of dragging the view, so the angle is the
    // same on each field. It goes through game_Gui and is called once the battle has begun.
    GameObject& camera = uiHub().game_Gui->cameraBest->object();
    camera.setPosition({-7, 12, -30});
    camera.setEuler({36, 16, 0});
}

}  // namespace

VEXA_TOUR_LEG(fields) {
    using enum Army;
    const Meeting meetings[] = {
        {"forest", {ShieldMan, SpearMan, Knight, Archer, Catapult}, {Berseker, AxeMan, WarElephant, Mage, Giant}},
        {"icy", {Man, Guard, BearRider, Crossbow, Trebuchet}, {Samurai, Ninja, Wolf, Sentinel, Ballista}},
        {"island", {Gladiator, Pirate, Camel, Musketeer, Cannon}, {Guard, Kamikaze, Rhino, Musketeer, OrganGun}},
        {"volcano", {Guardian, ShieldMan, Giant, Mage, FireDragon}, {Spartan, Berseker, Knight, M16, MageTower}},
        {"arena", {Spartan, Gladiator, Chariot, AK47, Hwacha}, {Guardian, Samurai, WarElephant, Minigun, FireDragon}}};

    // Counts how often the field button must be tapped: none for the forest, four times for the
    // arena. Each meeting has a fresh launch, so the count starts from the first field again. The
    // table must therefore keep the order in which the button goes through the fields.
    int fieldsBefore = 0;
    for (const auto& [field, blue, red] : meetings) {
        Player& player = tour.launch();
        // Levels from 3 to 9, varied by kind: a kind numbered 5 gives 3 + 15 % 7 = 4.
        for (int kind = int(Man); kind <= int(Wolf); ++kind)
            player.server().setCardLevel(player.id(), kind, 3 + kind * 3 % 7);
        player.logIn();
        player.tap(uiHub().main_Gui->playCustom_Btn);
        player.settle();
        // While this panel is active it keeps taps from the set-up screen, and the taps on the
        // field button below would be lost.
        player.until([] { return !uiHub().setUpArmy_Gui->preventTapPanel->activeSelf(); });
        for (int i = 0; i < fieldsBefore; ++i) {
            player.tap(uiHub().setUpArmy_Gui->changeLevelDesign_Btn);
            player.settle();
        }
        ++fieldsBefore;

        drawUp(player, red, 1);
        drawUp(player, blue, -1);
        tour.shoot("field-" + field + "-setup");
        player.startBattle();
        player.run(2);
        tour.shoot("field-" + field + "-battle");
        // The close view is set after the wide shot, and the battle then runs on, so this picture
        // shows a moment 3.5 seconds into the fight.
        watchFromClose();
        player.run(1.5f);
        tour.shoot("field-" + field + "-close");
    }
}

}  // namespace vexa
