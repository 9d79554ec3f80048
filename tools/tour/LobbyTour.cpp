// The lobby, its chests and their opening.
#include "Tour.h"

namespace vexa {

VEXA_TOUR_LEG(lobby) {
    Player& player = tour.launch();
    player.logIn();
    tour.shoot("lobby");
}
}  // namespace vexa
