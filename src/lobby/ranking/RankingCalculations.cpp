#include "lobby/ranking/RankingCalculations.h"

#include <algorithm>
#include <cmath>

namespace vexa {
namespace {

/// The most that one game can move a rating, for a newcomer and from `settlingGames` on.
constexpr float firstStake = 60, settledStake = 25;
constexpr float settlingGames = 20;
/// A lead of this much makes a win ten times as likely as a loss.
constexpr float tenfoldLead = 400;

/// What the winner gains or the loser gives up.
float swing(float winnersLead, int games) {
    const float stake = std::lerp(firstStake, settledStake, std::min(float(games) / settlingGames, 1.f));
    const float expected = 1 / (std::pow(10.f, -winnersLead / tenfoldLead) + 1);
    return stake * (1 - expected);
}

}  // namespace

float RankingCalculations::afterWin(float own, float opponent, int games) {
    return own + swing(own - opponent, games);
}

float RankingCalculations::afterLoss(float own, float opponent, int games) {
    return own - swing(opponent - own, games);
}

}  // namespace vexa
