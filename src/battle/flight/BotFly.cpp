/*
 * Picks a route over the enemy's dense cells and plays it as a chain of tweens. Begin flies the
 * route, its completion starts the glide, and the end of the glide levels the unit and reports the
 * landing to the hub. ResetEverything cuts the chain at any point and lands in the same way.
 */
#include "battle/flight/BotFly.h"

#include <algorithm>

#include "battle/controller/GameController.h"
#include "battle/unit/AllReferencesManager.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Tween.h"

namespace vexa {
namespace {

constexpr float cruiseHeight = 5;
constexpr float cruiseSpeed = 6;
constexpr float turnBackLength = 10;
constexpr float glideLength = 20;
constexpr float denseShare = 0.2f, fairShare = 0.1f;

// Seconds at cruise speed: legs of 12 and 18 give 30 / 6 = 5. Fewer than two points give 0.
float GetTimeFromDistance(const std::vector<Vec3>& points) {
    float length = 0;
    for (std::size_t i = 1; i < points.size(); ++i) length += glm::distance(points[i - 1], points[i]);
    return length / cruiseSpeed;
}

// Relies on the densest cells coming first. Cells within three cell sizes of the start, or within
// one of the last choice, are passed over. With shares 0.3, 0.15, 0.12 and 0.11 far apart, the
// first is dense, the next two pass as fair, and the fourth ends the search because three are
// already chosen.
std::vector<FlyHeatMap> chooseCells(Vec2 position, const std::vector<FlyHeatMap>& heatMap, float cellSize) {
    constexpr float farFromAny = 999;
    std::vector<FlyHeatMap> chosen;
    for (FlyHeatMap cell : heatMap) {
        const Vec2 centre{cell.xPos, cell.zPos};
        cell.distanceFromDragon = glm::distance(position, centre);
        const float fromLast =
            chosen.empty() ? farFromAny : glm::distance(centre, Vec2(chosen.back().xPos, chosen.back().zPos));
        if (cell.distanceFromDragon <= 3 * cellSize || fromLast <= cellSize) continue;

        // A second cell this close to the first is taken whatever its share, which extends the
        // pass over the same crowd.
        const bool besideTheOnlyOne = chosen.size() == 1 && fromLast < 2 * cellSize;
        if (cell.percent >= denseShare || besideTheOnlyOne || (chosen.size() <= 2 && cell.percent >= fairShare)) {
            chosen.push_back(cell);
        } else if (chosen.size() > 1) {
            break;
        }
    }
    return chosen;
}

}  // namespace

VEXA_COMPONENT(BotFly);

AllReferencesManager& BotFly::hub() const {
    return object().require<AllReferencesManager>();
}

std::vector<Vec3> BotFly::SetupStartingPoints(Vec3 position, const std::vector<FlyHeatMap>& heatMap, float cellSize) {
    std::vector<FlyHeatMap> cells = chooseCells(onGround(position), heatMap, cellSize);
    if (cells.empty()) return {};
    // From density order to flying order, nearest first; cells equally far away stay in density
    // order.
    std::ranges::stable_sort(cells, {}, &FlyHeatMap::distanceFromDragon);

    std::vector<Vec3> points;
    for (const FlyHeatMap& cell : cells) points.emplace_back(cell.xPos, cruiseHeight, cell.zPos);
    // The last point turns the unit back towards its start, so that it glides down facing that
    // way. From (0, 0) with the last cell at (30, 40), it lies near (24, 32).
    const Vec3 homeward = points.back() + turnBackLength * normalized(position - points.back());
    points.emplace_back(homeward.x, cruiseHeight, homeward.z);
    return points;
}

void BotFly::Begin() {
    const GameController& controller = *AllReferencesManager::GAME_CONTROLLER;
    const auto points =
        SetupStartingPoints(object().position(), controller.GetFlyPath(hub().IsPlayer()), controller.blockSizeX());
    // With nothing worth a visit the hub gets FlyEnded without a FlyBegan before it.
    if (points.empty()) return Completed2();
    tweenPath(object(), points, GetTimeFromDistance(points), PathShape::CatmullRom, true)
        .ease(Ease::Linear)
        .onComplete([this] { Completed(); });
    hub().FlyBegan();
}

void BotFly::Completed() {
    const Vec3 here = object().position();
    const Vec3 ahead = here + glideLength * object().forward();
    const Vec3 ground{ahead.x, 0, ahead.z};
    // Halving the time doubles the speed: a level flight at height 5 has 20.6 to glide, which
    // takes 1.7 seconds instead of 3.4.
    tweenPath(object(), {ground}, GetTimeFromDistance({here, ground}) / 2, PathShape::Straight, true)
        .ease(Ease::Linear)
        .onComplete([this] { Completed2(); });
}

void BotFly::Completed2() {
    // Drops the pitch and roll left by the path and keeps the heading.
    object().setEuler({0, object().euler().y, 0});
    hub().FlyEnded();
}

void BotFly::ResetEverything() {
    // Has to come first, or the running tween would go on moving the unit after it has landed.
    killTweens(object());
    Completed2();
}

}  // namespace vexa
