// The pools of units, the preview of a level's army, the remembered army and the roster.
#include <fmt/core.h>

#include <algorithm>

#include "battle/controller/GameController.h"
#include "battle/unit/BotInfo.h"
#include "battle/unit/BotInfoSetUp.h"
#include "engine/core/Error.h"
#include "engine/render/WarmUp.h"
#include "engine/scene/World.h"
#include "setup/Level_Manager.h"

namespace vexa {

namespace {

constexpr float blueYaw = 90;
constexpr float redYaw = 270;

void closeBadges(const std::vector<BotInfo*>& units) {
    for (BotInfo* unit : units) unit->botInfoUpgrades->CloseSpriteLvL();
}

}  // namespace

// Each pool keeps a pointer to its entry in `Armys`, so that list must not be resized or reordered
// afterwards. Ids are handed out round by round: with two kinds, the first gets every other id.
// Changing the order of `Armys` or of the loops therefore changes which unit has which `sendID`.
void Level_Manager::InstantiateArmyTroops() {
    GameObject& troops = world().create("Troops Parent");
    for (ArmyInspector& kind : Armys) Armys_Values[kind.army] = {&kind, world().create(kind.id + "_Parent", &troops)};
    for (int copy = 0; copy < troopsNumber; ++copy) {
        for (const ArmyInspector& kind : Armys) grow(Armys_Values.at(kind.army));
    }
    warmUp().add(troops);
}

// The pool owns the unit through a `unique_ptr`, so the raw pointers in the other lists stay valid
// when the vector grows. The suffix is the position in the pool: the first copy of a prefab X is
// named "X 0".
BotInfo& Level_Manager::grow(Pool& pool) {
    GameObject& unit = instantiateInactive(*pool.kind->GO, pool.parent);
    unit.name = fmt::format("{} {}", pool.kind->GO->name, pool.units.size());
    return *pool.units.emplace_back(std::make_unique<BotInfo>(unit, *pool.kind, ++sendIDs));
}

// A unit is free exactly while its object is inactive. Nothing is reserved here, so two calls
// without an activation in between return the same unit. A pool with no free unit grows by one;
// null means that the kind has no pool.
BotInfo* Level_Manager::ReturnBotInfo(Army army) {
    const auto found = Armys_Values.find(army);
    if (found == Armys_Values.end()) return nullptr;
    for (const auto& unit : found->second.units) {
        if (!unit->unitObject->active()) return unit.get();
    }
    return &grow(found->second);
}

/// A free unit at that place, facing the other half, not yet active.
BotInfo& Level_Manager::takeUnit(Army army, Vec3 position) {
    BotInfo* unit = ReturnBotInfo(army);
    if (!unit) throw Error(fmt::format("the catalogue has no unit kind {}", int(army)));
    unit->unitObject->setPosition(position);
    unit->unitObject->setEuler({0, isBlueHalf(position.x) ? blueYaw : redYaw, 0});
    return *unit;
}

// Levels count from 1, so level 1 is the first sprite. A level outside the list gives an empty
// view, which `deploy` treats as no badge.
std::string_view Level_Manager::ReturnSpriteLvL(int level) const {
    return level >= 1 && level <= std::ssize(SpritesLvL) ? SpritesLvL[level - 1] : std::string_view();
}

void Level_Manager::deploy(BotInfo& unit, int level, bool blue, Badge badge) {
    unit.SetUpStatsLvL(level);
    unit.SetUp(blue);
    if (const std::string_view sprite = ReturnSpriteLvL(level); badge == Badge::Shown && !sprite.empty()) {
        unit.botInfoUpgrades->SetSpriteLvL(sprite, blue);
    } else {
        // It may have gone back to its pool from a set-up, badge and all.
        unit.botInfoUpgrades->CloseSpriteLvL();
    }
    // Comes last, when side, level and badge are set; from here on the pool no longer counts the
    // unit as free.
    unit.unitObject->setActive(true);
}

// The side follows from the position alone. The army values and budgets are not updated, so a
// caller that needs them must see to that, as `SpawnArmyUsedValues` does.
BotInfo& Level_Manager::addUnit(Army army, int level, Vec3 position, Badge badge) {
    BotInfo& unit = takeUnit(army, position);
    deploy(unit, level, isBlueHalf(position.x), badge);
    half(unit.isPlayer).push_back(&unit);
    return unit;
}

// Empties the list and switches the units off, which frees them for the next `takeUnit`. Nothing
// is destroyed.
void Level_Manager::releaseAll(std::vector<BotInfo*>& units) {
    for (BotInfo* unit : std::exchange(units, {})) unit->unitObject->setActive(false);
}

// The order matters: the old list is cleared, both halves are moved into it, and the controller
// gets it before the battle starts. The army of a level is not added here but by
// `SpawnLevelsArmy`.
void Level_Manager::beginBattle() {
    ResetBotList();
    SpawnPlayerArmy();
    SpawnEnemyArmy();
    FinalizeBotList();
    gc->Begin();
}

void Level_Manager::ResetBotList() {
    bots.clear();
}

// The units move to `bots` and stay active. Their half is empty afterwards, so `clearHalf` no
// longer releases them.
void Level_Manager::enlist(std::vector<BotInfo*>& units, bool remember) {
    for (BotInfo* unit : std::exchange(units, {})) {
        bots.add(*unit);
        if (remember) AddArmyUsedValues(*unit);
    }
}

void Level_Manager::AddArmyUsedValues(const BotInfo& unit) {
    ArmyUsedValues.push_back({unit.armyInspector->army, unit.unitObject->position()});
}

// What the player placed is remembered for `SpawnArmyUsedValues`. In Levels that is this half
// alone; in Custom it is both, so `SpawnEnemyArmy` remembers too.
void Level_Manager::SpawnPlayerArmy() {
    enlist(PlayerBotValues, gameMode == GameMode::Levels || gameMode == GameMode::Custom);
}

void Level_Manager::SpawnEnemyArmy() {
    enlist(EnemyBotValues, gameMode == GameMode::Custom);
}

// Always sets the units up as the red side. They are in no list yet, so the caller has to file
// them: in `bots` for a battle, or in `PlaceLevelArmyValues` for the preview.
std::vector<BotInfo*> Level_Manager::deployLevel(const LevelValues& level, Badge badge) {
    std::vector<BotInfo*> units;
    for (const LevelsArmyValues& entry : level.ArmySetUp) {
        BotInfo& unit = takeUnit(entry.armyValue, entry.position);
        unit.unitObject->setEuler({0, redYaw, 0});  // Wherever the table puts it.
        deploy(unit, entry.statsLvL, false, badge);
        units.push_back(&unit);
    }
    return units;
}

// Takes units from the pools anew. Those of a preview are still active and stay on the field
// beside them until `ResetLevelsArmy` releases them.
void Level_Manager::SpawnLevelsArmy() {
    for (BotInfo* unit : deployLevel(currentLevel(), Badge::Hidden)) bots.add(*unit);
}

void Level_Manager::SpawnTutorialArmy() {
    for (BotInfo* unit : deployLevel(LevelsValues.at(0), Badge::Hidden)) bots.add(*unit);
}

void Level_Manager::FinalizeBotList() {
    gc->SetupLevel(bots);
}

void Level_Manager::PlaceLevelsArmy() {
    for (BotInfo* unit : deployLevel(currentLevel(), Badge::Shown)) PlaceLevelArmyValues.push_back(unit);
}

void Level_Manager::PlaceTutorialArmy() {
    for (BotInfo* unit : deployLevel(LevelsValues.at(0), Badge::Shown)) PlaceLevelArmyValues.push_back(unit);
}

void Level_Manager::ResetLevelsArmy() {
    releaseAll(PlaceLevelArmyValues);
}

void Level_Manager::ClosePlayerSpritesLvL() {
    closeBadges(PlayerBotValues);
}

void Level_Manager::CloseEnemySpritesLvL() {
    closeBadges(EnemyBotValues);
}

void Level_Manager::CloseLevelSpritesLvL() {
    closeBadges(PlaceLevelArmyValues);
}

void Level_Manager::ResetArmyUsedValues() {
    ArmyUsedValues.clear();
}

// Puts the remembered army back and empties the memory. Only kind and place were kept, so each
// unit returns at the level saved now, and a kind at level 0 is left out. Gold is charged in
// Levels only.
void Level_Manager::SpawnArmyUsedValues() {
    for (const ArmyUsed& used : std::exchange(ArmyUsedValues, {})) {
        const ArmyInspector& kind = *getArmyInspector(used.army);
        const int level = kind.LoadStatsLvL();
        if (level == 0) continue;
        addUnit(used.army, level, used.position, Badge::Shown);
        if (gameMode == GameMode::Levels) availableGold -= kind.price;
    }
    // `addUnit` leaves the counters alone, so they are worked out afresh from the units now
    // standing.
    recountLocalArmy();
}

}  // namespace vexa
