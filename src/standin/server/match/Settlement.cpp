/*
 * Turns the outcome of a match into one player's score, tallies and loot, then tells the client.
 * settle changes the player and returns the new score with the props to show. announceSettlement
 * only sends what it is given, so settle has to come first.
 */
#include "standin/server/match/Settlement.h"

#include <algorithm>

#include "data/records/LevelValues.h"
#include "net/protocol/MatchMessages.h"
#include "net/protocol/PlayerMessages.h"
#include "net/protocol/ProgressMessages.h"
#include "standin/server/core/Loot.h"
#include "standin/server/topics/Topics.h"

namespace vexa::server {
namespace {

std::vector<pb::Prop> rewardWinner(Player& player, int stars) {
    const MatchRules& rules = player.tables.match;
    player.setScore(player.score() + rules.winScore);
    player.addTo(Tally::Wins, 1);
    if (stars == maxStars) player.addTo(Tally::PerfectWins, 1);
    // Even a win with 0 stars adds one medal star, while 3 stars add 3.
    player.addTo(Tally::MedalStars, std::max(stars, 1));

    Items loot = rules.winLoot;
    if (player.realm.eventOn) loot.insert(loot.end(), rules.eventLoot.begin(), rules.eventLoot.end());
    std::vector<pb::Prop> shown = player.grant(loot);
    const int chest = drawByOdds(player.realm, rules.chestOdds);
    // The chest is shown among the props only if addChest returns true.
    if (addChest(player, chest)) shown.push_back(player.tables.toProp({chest, 1}));
    return shown;
}

}  // namespace

pb::PlayerSettleInfo settle(Player& player, int team, Room::Result result) {
    const MatchRules& rules = player.tables.match;
    const bool won = result.winningTeam == team;
    player.addTo(Tally::Battles, 1);
    player.set(Tally::WinWithoutVideo, won);
    // With a winningTeam of 0 no score is taken, but whoever has not won still gets the
    // consolation.
    if (!won && result.winningTeam != 0) player.setScore(player.score() - rules.lossScore);
    std::vector<pb::Prop> loot = won ? rewardWinner(player, result.stars) : player.grant(rules.consolation);
    return {player.score(), std::move(loot)};
}

void announceSettlement(const Player& player, Room::Result result, const pb::PlayerSettleInfo& settlement) {
    player.send(pb::GameSettleReportBDC{result.winningTeam, settlement});
    player.send(propList(player));
    player.send(pb::PlayerInfoChangeBDC{});
}

}  // namespace vexa::server
