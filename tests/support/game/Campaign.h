// The steps of a player's way through the levels, the sandbox and the cards, for journeys and the tour.
#pragma once

#include "battle/controller/BattleResult.h"
#include "support/game/Player.h"

namespace vexa {

/// From the lobby.
void openLevelSelect(Player& player);
/// On the level select screen: picks a level of the chapter on view and enters its set-up.
void enterLevel(Player& player, int number);
/// A rank of units across the field at `x`.
void placeRank(Player& player, Army kind, int count, float x);
/// From the set-up to the result screen.
void fight(Player& player);
void surrender(Player& player);
/// From the lobby: a sandbox battle that ends so for blue, up to its result screen.
void playSandbox(Player& player, BattleResult result);

/// On the card screen.
GameObject& cardOf(Army kind);

}  // namespace vexa
