// The opponent of a player who finds nobody else. It also places for a player who leaves before placing anything.
#pragma once

#include "standin/server/core/Player.h"

namespace vexa::server {

/// About the person's equal: near in score, with cards of no higher quality and of no more than their average level.
/// Where residents live it is one of them, of those nearest in score, with its own cards; otherwise it takes only a
/// resident's name, and every kind of those qualities.
pb::PlayerInGame computerOpponentFor(Realm& realm, const pb::PlayerInGame& person);

/// Moves the resident who was the computer opponent as the settlement moves a person.
void settleComputer(Realm& realm, const pb::PlayerInGame& computer, int team, int winningTeam);
/// A resident's score and counts after a match: 1 won, 0 a draw, -1 lost.
void recordMatch(Player& resident, int outcome);

/// A line of battle from the member's cards, on the team's half and within the room's limits.
std::vector<pb::SoldierSetInfo> planArmy(Realm& realm, const pb::PlayerInGame& member, int team);

}  // namespace vexa::server
