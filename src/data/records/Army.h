// The 37 unit kinds. A kind's value is also its card id and prop id on the server link, and its name is the key of
// its card in the save store and the name of its template.
#pragma once

#include "engine/core/Describe.h"

namespace vexa {

// clang-format off
enum class Army {
    None = 40000,
    Man, Musketeer, Camel, Ballista, Mage, SpearMan, Guard, ShieldMan, Berseker, Crossbow,
    Archer, Knight, WarElephant, OrganGun, Cannon, Catapult, Trebuchet, Pirate, Giant, MageTower,
    Gladiator, AxeMan, AK47, M16, BearRider, Chariot, Hwacha, Ninja, Kamikaze, Spartan,
    Sentinel, Samurai, Minigun, FireDragon, Rhino, Guardian, Wolf,
};
VEXA_ENUM_NAMES(Army, None,
    Man, Musketeer, Camel, Ballista, Mage, SpearMan, Guard, ShieldMan, Berseker, Crossbow,
    Archer, Knight, WarElephant, OrganGun, Cannon, Catapult, Trebuchet, Pirate, Giant, MageTower,
    Gladiator, AxeMan, AK47, M16, BearRider, Chariot, Hwacha, Ninja, Kamikaze, Spartan,
    Sentinel, Samurai, Minigun, FireDragon, Rhino, Guardian, Wolf)
// clang-format on

inline constexpr int armyKindCount = int(Army::Wolf) - int(Army::None);
/// Card levels run from 0, which is locked, to this.
inline constexpr int maxCardLevel = 10;

constexpr bool isArmyId(int id) {
    return id >= int(Army::Man) && id <= int(Army::Wolf);
}

}  // namespace vexa
