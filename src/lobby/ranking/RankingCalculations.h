// An Elo rating: a result moves it the more, the less it was expected and the fewer games the player has behind them.
// The battle scores that players see are not worked out here but by the server.
#pragma once

namespace vexa {

struct RankingCalculations {
    static float afterWin(float own, float opponent, int games);
    static float afterLoss(float own, float opponent, int games);
};

}  // namespace vexa
