// What one touch does during the set-up: the placement rules, the budgets, the army values and the star rule.
#include <algorithm>

#include "battle/sound/Audio_Manager.h"
#include "battle/unit/BotInfo.h"
#include "engine/physics/Queries.h"
#include "engine/render/Camera.h"
#include "engine/scene/Clock.h"
#include "engine/ui/controls/Toggle.h"
#include "setup/Level_Manager.h"
#include "setup/guide/GameGuideManager.h"
#include "setup/screens/InfoPanel_Manager.h"
#include "ui/hub/Ui_Manager.h"

namespace vexa {

namespace {

constexpr float touchReach = 500;
constexpr int tutorialCardLevel = 2;
constexpr float threeStarShare = 0.6f;
constexpr float twoStarShare = 0.3f;

// Gives the first hit of the mask under the finger, or nothing if there is no main camera.
std::optional<RayHit> touched(Vec2 touchPos, LayerMask mask) {
    const Camera* camera = Camera::main();
    return camera ? physics::raycast(camera->screenPointToRay(touchPos), touchReach, mask) : std::nullopt;
}

int valueOf(const std::vector<BotInfo*>& units) {
    int value = 0;
    for (const BotInfo* unit : units) value += unit->armyInspector->price;
    return value;
}

}  // namespace

void Level_Manager::InitValues() {
    if (Armys.empty()) return;
    // `placeArmyAt` refuses a kind whose level is 0, so the kind selected at the start gets a
    // level. The tutorial does not read the saved level and leaves it alone.
    if (gameMode != GameMode::Tutorial) Armys.front().SaveStatsLvL(1);
    SetValuesArmyInspector(Armys.front());
}

// Kind and price must change together: `armyValue` decides which unit is placed, `priceValue` what
// is checked and paid for it.
void Level_Manager::SetValuesArmyInspector(const ArmyInspector& kind) {
    armyValue = kind.army;
    priceValue = kind.price;
    SetTroopValues(kind);
}

void Level_Manager::SetTroopValues(const ArmyInspector& kind) {
    if (infoPanel_Manager) infoPanel_Manager->show(kind, placementLevel(kind));
}

// A level of 0 means that the kind cannot be placed yet.
int Level_Manager::placementLevel(const ArmyInspector& kind) const {
    return gameMode == GameMode::Tutorial ? tutorialCardLevel : kind.LoadStatsLvL();
}

void Level_Manager::refreshTroopValues() {
    if (const ArmyInspector* kind = getArmyInspector(armyValue)) SetTroopValues(*kind);
}

// Returns true only if a unit was placed. With the toggle on, the first touch picks the action
// from what lies under it, and later calls of the same touch keep it: a drag begun on open ground
// goes on placing, even across units. The timer holds back placing only, not removing.
bool Level_Manager::AddRemoveArmy(Vec2 touchPos, bool isFirst) {
    tempTime += gameClock().delta();
    if (isFirst && AutoAction_Toggle && AutoAction_Toggle->isOn()) {
        tempTime = longAgo;
        action = GetPlaceAction(touchPos);
        if (ui_Manager) ui_Manager->SetPlaceRemoveImg(action);
    }
    if (action == PlaceAction::Remove) {
        RemoveArmy(touchPos);
        return false;
    }
    if (tempTime < placeTimer) return false;
    // The wait starts over even if the placement below is refused.
    tempTime = 0;
    return PlaceArmy(touchPos);
}

PlaceAction Level_Manager::GetPlaceAction(Vec2 touchPos) const {
    return touched(touchPos, botMask) ? PlaceAction::Remove : PlaceAction::Place;
}

// A blocker under the finger rules the touch out before the ground is asked, so nothing is placed
// on the ground behind it.
bool Level_Manager::PlaceArmy(Vec2 touchPos) {
    if (touched(touchPos, blockMask)) return false;
    const auto ground = touched(touchPos, groundArmyMask);
    return ground && placeArmyAt(ground->point.x, ground->point.z);
}

// All refusals come before the first change to gold, lists or counters, so a failed attempt costs
// nothing. It may have moved a pooled unit, but that one is still inactive and free.
bool Level_Manager::placeArmyAt(float x, float z) {
    const bool blue = isBlueHalf(x);
    // Each half takes units only while its own area is open.
    if (!(blue ? bPlayerQuad : bEnemyQuad)) return false;
    BotInfo* unit = CanPlaceArmy(armyValue, x, z);
    // The guide must hear of the attempt even where the spot is taken.
    const bool affordable = CanAddArmy(x);
    if (!unit || !affordable) return false;
    const int level = placementLevel(*unit->armyInspector);
    if (level == 0) return false;

    if (gameMode != GameMode::Custom) {
        SetAvailableGold(-priceValue);
    } else if (ui_Manager) {
        ui_Manager->SetArmiesGoldCustom(priceValue, PlaceAction::Place, x);
    }
    // Until this activates the unit it still counts as free, and the next `takeUnit` could hand it
    // out again.
    deploy(*unit, level, blue, Badge::Shown);
    half(blue).push_back(unit);
    countArmyValue(true, unit->armyInspector->price);
    if (gameMode == GameMode::Multiplayer) sendPlacement(*unit);
    refreshBudgetTexts();
    if (audio_Manager) audio_Manager->AddTroop();
    return true;
}

// Moves a free unit to the spot and tests that unit's own box there, so large kinds need more
// room. The unit returned is still inactive. Null means an unknown kind or a taken spot.
BotInfo* Level_Manager::CanPlaceArmy(Army army, float x, float z) {
    if (!getArmyInspector(army)) return nullptr;
    BotInfo& unit = takeUnit(army, {x, 0, z});
    return physics::checkBox(unit.boxCenter->position(), unit.boxSize, blockMask) ? nullptr : &unit;
}

// Each mode has its own limits: gold and number in Levels, number per half in Custom, the online
// gold and the number on the own half in Multiplayer, number alone in the Tutorial. The comparison
// is strict: with `customArmyNumber` at 10, the tenth unit on a half is accepted and the eleventh
// refused.
bool Level_Manager::CanAddArmy(float x) {
    switch (gameMode) {
        case GameMode::Levels:
            if (ui_Manager) ui_Manager->GameGuidePanel->placementTried(availableArmy - CountActiveArmyPlayer());
            return availableGold >= priceValue && availableArmy > CountActiveArmyPlayer();
        case GameMode::Custom: return customArmyNumber > int(half(isBlueHalf(x)).size());
        case GameMode::Multiplayer:
            return tempUserAvailableGold >= priceValue && multiArmyNumber > int(half(isPlayer).size());
        case GameMode::Tutorial: return tutorialArmyNumber > CountActiveArmyPlayer();
        case GameMode::None: break;
    }
    return availableGold >= priceValue && availableArmy > 0;
}

bool Level_Manager::mayRemove(bool blue) const {
    // The battle is about to begin, and the set-up screen takes touches for as long as it fades.
    if (!bPlayerQuad && !bEnemyQuad) return false;
    // Online a player may take back only units of the own half, and only until declaring ready. In
    // Levels the red units belong to the level and stay; other modes allow both halves.
    if (gameMode == GameMode::Multiplayer) return blue == isPlayer && !isPlayerReady;
    return blue || gameMode != GameMode::Levels;
}

void Level_Manager::RemoveArmy(Vec2 touchPos) {
    const auto hit = touched(touchPos, botMask);
    if (!hit) return;
    const GameObject& target = hit->collider->object();
    const float x = target.position().x;
    if (!mayRemove(isBlueHalf(x))) {
        if (audio_Manager) audio_Manager->FailAddTroop();
        return;
    }

    const RemoveValues removed = isBlueHalf(x) ? RemovePlayerArmyList(target.name) : RemoveEnemyArmyList(target.name);
    countArmyValue(true, -removed.price);
    if (gameMode == GameMode::Custom && ui_Manager) {
        ui_Manager->SetArmiesGoldCustom(removed.price, PlaceAction::Remove, x);
    }
    SetAvailableGold(removed.price);
    // `removeFrom` returns an empty result for a name that is not in the list, and then there is
    // no unit to report.
    if (gameMode == GameMode::Multiplayer && removed.botInfo) sendRemoval(*removed.botInfo);
    refreshBudgetTexts();
    if (audio_Manager) audio_Manager->RemoveTroop();
}

// Finds the unit by its object's name, which `grow` numbers within each pool. Switching the object
// off is what returns the unit to its pool, so the pointer in the result stays usable after the
// erase.
Level_Manager::RemoveValues Level_Manager::removeFrom(std::vector<BotInfo*>& units, std::string_view name) {
    const auto found = std::ranges::find_if(units, [&](BotInfo* unit) { return unit->unitObject->name == name; });
    if (found == units.end()) return {};
    BotInfo* unit = *found;
    units.erase(found);
    unit->unitObject->setActive(false);
    return {unit->armyInspector->army, unit->armyInspector->price, unit};
}

Level_Manager::RemoveValues Level_Manager::RemovePlayerArmyList(std::string_view name) {
    return removeFrom(PlayerBotValues, name);
}

Level_Manager::RemoveValues Level_Manager::RemoveEnemyArmyList(std::string_view name) {
    return removeFrom(EnemyBotValues, name);
}

// The sides are colours here, but the counters belong to the local player and the opponent, so
// `isPlayer` tells which pair goes back to zero.
void Level_Manager::clearHalf(bool blue) {
    releaseAll(half(blue));
    if (blue == isPlayer) {
        RemainArmyPrice = AllArmyPrice = 0;
    } else {
        EnemyRemainArmyPrice = EnemyAllArmyPrice = 0;
    }
}

void Level_Manager::ResetPlayerArmy() {
    clearHalf(true);
}

void Level_Manager::ResetEnemyArmy() {
    clearHalf(false);
}

void Level_Manager::clearField() {
    ResetLevelsArmy();
    ResetPlayerArmy();
    ResetEnemyArmy();
}

// `bPlayerQuad` is what the placing and removing rules check; the object is only its display. The
// flag therefore changes even when there is no object.
void Level_Manager::SetPlayerQuad(bool shown) {
    bPlayerQuad = shown;
    if (PlayerQuad) PlayerQuad->setActive(shown);
}

void Level_Manager::SetEnemyQuad(bool shown) {
    bEnemyQuad = shown;
    if (EnemyQuad) EnemyQuad->setActive(shown);
}

void Level_Manager::setMidQuad(bool shown) {
    if (MidWall) MidWall->setActive(shown);
}

void Level_Manager::closePlacementAreas() {
    SetPlayerQuad(false);
    SetEnemyQuad(false);
    setMidQuad(false);
}

// The badges are closed through the set-up lists. `beginBattle` empties the lists of both halves,
// so units already handed to the battle are no longer reached from here.
void Level_Manager::leaveSetUp() {
    closePlacementAreas();
    ClosePlayerSpritesLvL();
    CloseEnemySpritesLvL();
    CloseLevelSpritesLvL();
}

// A negative change spends and a positive one refunds. The offline and the online budget move
// together.
void Level_Manager::SetAvailableGold(int change) {
    availableGold += change;
    tempUserAvailableGold += change;
}

// Sets the level's full gold without taking off units that already stand;
// `CalculatePlayerArmyValues` does that. The old preview is released before the new one is placed,
// so its units can be used again.
void Level_Manager::GetAvailableValues() {
    availableGold = currentLevel().availableGold;
    availableArmy = maxArmy = currentLevel().availableArmy;
    recountLocalArmy();
    ResetLevelsArmy();
    PlaceLevelsArmy();
    if (ui_Manager) ui_Manager->CheckCanOpenLockPanel();
}

void Level_Manager::CalculatePlayerArmyValues() {
    SetAvailableGold(-valueOf(PlayerBotValues));
}

// Placing and removing move both counters alike. The share behind the stars falls only when the
// remaining value is lowered alone.
void Level_Manager::countArmyValue(bool ofLocalPlayer, int change) {
    (ofLocalPlayer ? RemainArmyPrice : EnemyRemainArmyPrice) += change;
    (ofLocalPlayer ? AllArmyPrice : EnemyAllArmyPrice) += change;
}

/// Offline every placed unit is the local player's. This drops what an earlier battle left in the counters, which
/// would otherwise spoil the stars of the next.
void Level_Manager::recountLocalArmy() {
    RemainArmyPrice = AllArmyPrice = valueOf(PlayerBotValues) + valueOf(EnemyBotValues);
}

int Level_Manager::getStars(bool ofLocalPlayer) const {
    return ofLocalPlayer ? starsFor(RemainArmyPrice, AllArmyPrice) : starsFor(EnemyRemainArmyPrice, EnemyAllArmyPrice);
}

// The thresholds themselves are not enough. Of 100 placed, 70 left give 3 stars, 60 give 2 and 30
// give 1. With nothing placed there is no share to divide, so that case is settled first.
int Level_Manager::starsFor(int goldAlive, int goldPlaced) {
    if (goldPlaced == 0) return goldAlive > 0 ? 3 : 1;
    const float share = float(goldAlive) / float(goldPlaced);
    return share > threeStarShare ? 3 : share > twoStarShare ? 2 : 1;
}

void Level_Manager::refreshBudgetTexts() {
    if (ui_Manager) ui_Manager->SetAvailableTexts();
    refreshOnlineTexts();
}

}  // namespace vexa
