// What the end of a match does to one player: score, statistics, medal stars and loot.
#pragma once

#include "standin/server/core/Player.h"

namespace vexa::server {

pb::PlayerSettleInfo settle(Player& player, int team, Room::Result result);
/// Sends the report, and the props and profile that the client would not ask for by itself.
void announceSettlement(const Player& player, Room::Result result, const pb::PlayerSettleInfo& settlement);

}  // namespace vexa::server
