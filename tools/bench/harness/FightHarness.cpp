/*
 * Plays battles frame by frame and measures them. Placing clears the last battle and sets up the
 * units, beginning seeds the battle and notes each unit's health, stepping adds up the damage, and
 * the report joins that tally with the state of the units at that moment. Whoever steps by hand
 * must keep this order, because each stage reads what the one before has stored.
 */
#include "harness/FightHarness.h"

#include <algorithm>
#include <bit>

#include "battle/controller/GameController.h"
#include "battle/movement/AstarManager.h"
#include "battle/unit/BotInfo.h"
#include "battle/unit/BotMovement.h"
#include "engine/scene/Engine.h"
#include "engine/scene/World.h"
#include "setup/Level_Manager.h"

namespace vexa {
namespace {

// Long enough for every shot and body of the last battle to be gone.
constexpr float secondsBetweenFights = 6;

// Each word is mixed into the value so far, so the order of the units and of their fields matters.
// Reordering them changes the checksum of an identical battle.
class Checksum {
public:
    void add(std::uint32_t word) { value_ = (value_ ^ word) * 0x100000001b3; }
    // Takes the exact bits, so even the smallest drift in a number shows.
    void add(float number) { add(std::bit_cast<std::uint32_t>(number)); }
    void add(const BotInfo& bot) {
        const BotMovement& unit = *bot.botMovement;
        add(std::uint32_t(bot.armyInspector->army));
        add(std::uint32_t(unit.currentMovementState));
        const Vec2 place = unit.GetPosition(), heading = onGround(unit.object().forward());
        for (const float number : {place.x, place.y, heading.x, heading.y, unit.m_health}) add(number);
    }
    std::uint64_t value() const { return value_; }

private:
    std::uint64_t value_ = 0xcbf29ce484222325;
};

}  // namespace

FightHarness::FightHarness() {
    world().loadSceneNow("BenchScene");
    levels_ = world().findWithTag<Level_Manager>("Level_Manager");
    // The environments load over several frames, and no battle may be placed before they are
    // there.
    do engine().step();
    while (!levels_->environmentsLoaded());
}

Level_Manager& FightHarness::levels() const {
    return *levels_;
}

GameController& FightHarness::controller() const {
    return *levels_->gc;
}

FightReport FightHarness::run(const Fight& fight) {
    place(fight);
    begin();
    while (step()) {
    }
    return report();
}

void FightHarness::clearField() {
    controller().ResetEverything();
    levels_->ResetPlayerArmy();
    levels_->ResetEnemyArmy();
    units_.clear();
    for (float time = 0; time < secondsBetweenFights; time += Engine::frameLength) engine().step();
}

void FightHarness::showField(LevelDesign field) {
    // The scenery and the path graph change together or not at all, so units find their way on the
    // field that is shown.
    if (field == levels_->lastDesign) return;
    levels_->SetLevelDesign(field);
    world().findComponent<AstarManager>()->loadGraph(field);
}

void FightHarness::place(const Fight& fight) {
    clearField();
    showField(fight.field);
    // A copy, because `begin` and `step` still need the seed and the time limit after this call.
    fight_ = fight;
    for (const auto& [recruit, place] : fight.units) {
        units_.push_back(&levels_->addUnit(recruit.kind, recruit.level, {place.x, 0, place.y}));
    }
    // As in a real set-up, the units stand for a moment and notice their neighbours.
    for (int frame = 0; frame < 3; ++frame) engine().step();
}

void FightHarness::begin() {
    controller().seedNextBattle(fight_.seed);
    levels_->beginBattle();
    frames_ = 0;
    tally_ = {};
    lastHealth_.clear();
    // Read after the battle has begun, so a change of health at the start does not count as
    // damage.
    for (const BotInfo* bot : units_) lastHealth_.push_back(bot->botMovement->m_health);
}

bool FightHarness::step() {
    engine().step();
    ++frames_;
    countDamage();
    return !controller().outcome && gameSeconds() < fight_.maxSeconds;
}

float FightHarness::gameSeconds() const {
    // Multiplies the frame count, since adding up frame lengths would gather rounding errors.
    return float(frames_) * Engine::frameLength;
}

// Adds up losses from frame to frame and ignores gains: health of 100, 70, 90 and 60 makes 60
// damage. A blow beyond death counts only for the health that was left.
void FightHarness::countDamage() {
    for (std::size_t i = 0; i < units_.size(); ++i) {
        const BotMovement& unit = *units_[i]->botMovement;
        if (!unit.object().active()) continue;  // A wreck that has sunk is back at full health.
        const float health = std::max(unit.m_health, 0.0f);
        (unit.isPlayer ? tally_.blue : tally_.red).damageTaken += std::max(lastHealth_[i] - health, 0.0f);
        lastHealth_[i] = health;
    }
}

FightReport FightHarness::report() const {
    // Works on a copy of the tally, so it can be called in mid-battle and again later.
    FightReport report = tally_;
    report.result = controller().outcome;
    report.gameSeconds = gameSeconds();
    Checksum checksum;
    for (const BotInfo* bot : controller().bots) {
        SideReport& side = bot->isPlayer ? report.blue : report.red;
        const bool dead = bot->botMovement->isDead;
        ++side.units;
        side.deaths += dead;
        side.gold += bot->armyInspector->price;
        side.goldAlive += dead ? 0 : bot->armyInspector->price;
        // A unit of price 100 at half health adds 100 to `goldAlive` and 50 to `strengthLeft`. The
        // clamp keeps health above the maximum from counting as more than one unit.
        const float health = dead ? 0 : clamp01(bot->botMovement->m_health / bot->botMovement->health);
        side.strengthLeft += health * float(bot->armyInspector->price);
        checksum.add(*bot);
    }
    report.checksum = checksum.value();
    return report;
}

}  // namespace vexa
