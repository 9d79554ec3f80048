// The two battles that start without lobby or set-up: random armies for profiling, and two listed ones for balancing.
#include "engine/core/Error.h"
#include "engine/core/Random.h"
#include "setup/Level_Manager.h"

namespace vexa {

namespace {

constexpr float spacing = 5;
constexpr float profileFirstColumn = 3;
constexpr float profileTopRow = 30;
constexpr float balanceTopRow = 15;

/// Walks down a column of places from `top` to `-top`, and then on to the next column outwards.
struct Grid {
    float x;
    float top;
    float z = top;

    void advance() {
        z -= spacing;
        if (z >= -top) return;
        x += spacing;
        z = top;
    }
};

}  // namespace

Army Level_Manager::SetRandomArmy() const {
    if (Troops.empty()) throw ContentError("Level_Manager: the profiling mode needs at least one kind in Troops");
    return Troops[rulesRandom().range(0, int(Troops.size()))];
}

void Level_Manager::ProfileArmy() {
    clearField();
    Grid grid{profileFirstColumn, profileTopRow};
    for (int pair = 0; pair < armyCount; ++pair, grid.advance()) {
        addUnit(SetRandomArmy(), profileStatsLvL, {-grid.x, 0, grid.z});
        addUnit(SetRandomArmy(), profileStatsLvL, {grid.x, 0, grid.z}, Badge::Shown);
    }
    beginBattle();
}

void Level_Manager::spawnBalanceArmy(const std::vector<ArmyBalance>& army, bool blue) {
    Grid grid{xPosBalance, balanceTopRow};
    for (const ArmyBalance& entry : army) {
        addUnit(entry.army, entry.statsLvL, {blue ? -grid.x : grid.x, 0, grid.z}, Badge::Shown);
        grid.advance();
    }
    xPosBalance = grid.x;
}

void Level_Manager::SpawnBalance() {
    clearField();
    SpawnPlayerArmyBalance();
    SpawnEnemyArmyBalance();
    beginBattle();
}

}  // namespace vexa
