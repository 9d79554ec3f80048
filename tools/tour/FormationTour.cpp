// A level of the campaign on each battlefield: the enemy's formation, and the battle.
#include <fmt/core.h>

#include "Tour.h"
#include "setup/Level_Manager.h"
#include "support/game/Campaign.h"

namespace vexa {

VEXA_TOUR_LEG(formations) {
    for (const int id : {21, 52, 63, 84, 115}) {
        Player& player = tour.launch();
        // Winning all the levels before this one opens it.
        player.server().winLevels(player.id(), id - 1);
        for (const Army kind : {Army::Guard, Army::Archer}) {
            // Card levels grow with the level's id by integer division: 21 gives 2, 52 gives 4, 63
            // gives 5, 84 gives 6 and 115 gives 8.
            player.server().setCardLevel(player.id(), int(kind), 1 + id / 15);
        }
        player.logIn();
        openLevelSelect(player);
        // The ids count from one and the list from zero, so id 21 is at index 20. The reference is
        // used until the last shot, so the list must stay in place through the battle.
        const LevelValues& level = uiHub().level_Manager->LevelsValues.at(id - 1);
        enterLevel(player, level.number());
        tour.shoot(fmt::format("formation-{}", level.Name));
        placeRank(player, Army::Guard, 10, -10);
        placeRank(player, Army::Archer, 10, -16);
        player.startBattle();
        player.run(4);
        tour.shoot(fmt::format("battle-{}", enumName(level.design)));
    }
}

}  // namespace vexa
