// A player who does only what the guides and the tutorial say, for journeys and the tour.
#pragma once

#include "support/game/Player.h"

namespace vexa {

/// Makes a new account and picks a nickname, which opens the lobby's picture guide.
void signUp(Player& player);
/// From the picture guide's first page to the lobby hint.
void readLobbyGuide(Player& player);

/// What the set-up guide says now.
std::string guideHint();
/// Does what the hint asks, by tapping where the guide points, until the hint changes or the guide ends.
void obeyGuide(Player& player);

/// Holds an arrow key or drags the stick, as the store has it.
void moveCamera(Player& player);
/// Turns the wheel or spreads two fingers.
void zoomCamera(Player& player);
/// Waits until the tutorial's hint with this text has faded in.
void untilLesson(Player& player, std::string_view text, float seconds = 10);

}  // namespace vexa
