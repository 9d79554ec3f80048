// Who is where: the target search and the heat map for flying units.
#include <algorithm>

#include "battle/controller/GameController.h"
#include "battle/unit/BotInfo.h"
#include "battle/unit/BotMovement.h"

namespace vexa {
namespace {

constexpr std::size_t pairsPerFrame = 100;
constexpr float bigColliderAllowance = 0.75f;

// Flying units neither seek here nor are offered as targets, and the heat map does not count them.
bool aliveOnTheGround(const BotInfo& bot) {
    const BotMovement* unit = bot.botMovement;
    return unit && !unit->isDead && !unit->flying();
}

void compare(BotInfo& seeker, BotInfo& other) {
    // The other unit's stored distance may be from an earlier frame, so it is measured again
    // before the comparison. The caller has already done this for the seeker, and one new distance
    // then serves both.
    other.closestEnemy.CalculateDistance();
    const float distance = GameController::CalculateDistance(seeker, other);
    seeker.closestEnemy.CheckPutClosestTarget(other, distance);
    other.closestEnemy.CheckPutClosestTarget(seeker, distance);
}

}  // namespace

float GameController::CalculateDistance(const BotInfo& b1, const BotInfo& b2) {
    const BotMovement &first = *b1.botMovement, &second = *b2.botMovement;
    // Two big units whose centres are 10 apart count as 11.5 apart.
    const int bigOnes = int(first.hasBigCollider) + int(second.hasBigCollider);
    return glm::distance(first.GetPosition(), second.GetPosition()) + float(bigOnes) * bigColliderAllowance;
}

BotInfo* GameController::GetNearestTarget(const BotInfo& localBot) {
    return localBot.closestEnemy.hasLivingEnemy() ? localBot.closestEnemy.enemy : nullptr;
}

// The first pass runs whole, so that everyone starts with a target; later passes are spread over frames. A seeker
// that loses its target waits for its turn while the other side is served all along, so the sides take turns to seek.
Sequence GameController::UpdateBotDistances() {
    std::size_t checked = 0;
    for (int pass = 0;; ++pass) {
        // Blue seeks in passes 0 and 1, red in pass 2, blue again in pass 3.
        const bool firstPass = pass == 0, blueSeeks = firstPass || pass % 2 == 1;
        // Armies of 3 and 4 give a budget of 12 pairs; 20 against 20 have 400 pairs and get 100
        // per frame.
        const std::size_t budget = std::min(pairsPerFrame, player_bots.size() * enemy_bots.size());
        for (BotInfo* seeker : blueSeeks ? player_bots : enemy_bots) {
            if (!aliveOnTheGround(*seeker)) continue;
            seeker->closestEnemy.CalculateDistance();
            for (BotInfo* other : blueSeeks ? enemy_bots : player_bots) {
                if (!aliveOnTheGround(*other)) continue;
                compare(*seeker, *other);
                // `checked` carries over from one pass to the next, and pairs skipped above do not
                // count.
                if (firstPass || ++checked < budget) continue;
                checked = 0;
                co_await nextFrame();
            }
        }
        // Without this wait, a pass that finds no living pair would repeat for ever within one
        // frame.
        co_await nextFrame();
    }
}

std::vector<FlyHeatMap> GameController::GetFlyPath(bool isPlayer) const {
    const Vec2 size{sizeX, sizeZ};
    const Vec2 block = size / float(heatMapCells);
    // Units outside the covered ground count in the border cells: an offset of 8.3 becomes 7, and
    // -0.4 becomes 0.
    const auto cellAt = [](float offset) { return int(std::clamp(offset, 0.0f, float(heatMapCells - 1))); };

    int grid[heatMapCells][heatMapCells] = {};
    int counted = 0;
    for (const BotInfo* bot : isPlayer ? enemy_bots : player_bots) {
        if (!aliveOnTheGround(*bot)) continue;
        // With a size of 100 a cell is 12.5 wide, so x = 0 gives (0 + 50) / 12.5 = 4.
        const Vec2 inCells = (bot->botMovement->GetPosition() + size / 2.0f) / block;
        ++grid[cellAt(inCells.x)][cellAt(inCells.y)];
        ++counted;
    }

    std::vector<FlyHeatMap> cells;
    for (int i = 0; i < heatMapCells; ++i) {
        for (int j = 0; j < heatMapCells; ++j) {
            // At that size, cell 0 is centred on -43.75 and cell 7 on 43.75.
            const Vec2 centre = (block - size) / 2.0f + Vec2(i, j) * block;
            // With no unit counted, the shares are 0 instead of a division by zero.
            // `distanceFromDragon` keeps its default.
            cells.push_back({counted ? float(grid[i][j]) / float(counted) : 0, i, j, centre.x, centre.y});
        }
    }
    // Stable, so equally dense cells stay in the order of i, then j.
    std::ranges::stable_sort(cells, std::greater{}, &FlyHeatMap::percent);
    return cells;
}

}  // namespace vexa
