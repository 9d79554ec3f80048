// The opponent of a player who finds nobody else. It also places for a player who leaves before placing anything.
#pragma once

#include "standin/server/core/Realm.h"

namespace vexa::server {

/// About the person's equal: near in score, with cards of no higher quality and of their average level.
pb::PlayerInGame computerOpponentFor(Realm& realm, const pb::PlayerInGame& person);

/// A line of battle from the member's cards, on the team's half and within the room's limits.
std::vector<pb::SoldierSetInfo> planArmy(Realm& realm, const pb::PlayerInGame& member, int team);

}  // namespace vexa::server
