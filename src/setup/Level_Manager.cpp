// Creation, and the unit catalogue.
#include "setup/Level_Manager.h"

#include <fmt/core.h>

#include <algorithm>

#include "battle/controller/GameController.h"
#include "battle/sound/Audio_Manager.h"
#include "battle/unit/BotInfo.h"
#include "data/records/JsonReader.h"
#include "data/records/PropIds.h"
#include "data/store/LocalStore_Players.h"
#include "engine/core/Preferences.h"
#include "engine/render/WarmUp.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Engine.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Toggle.h"
#include "net/match/MultiplayerController.h"
#include "setup/screens/InfoPanel_Manager.h"
#include "ui/hub/Ui_Manager.h"

namespace vexa {

VEXA_COMPONENT(Level_Manager, ui_Manager, localStore_Players, infoPanel_Manager, gc, audio_Manager,
               multiplayerController, troopsNumber, SpritesLvL, PlayerQuad, EnemyQuad, MidWall, AutoAction_Toggle,
               groundArmyMask, blockMask, botMask, customArmyNumber, tutorialArmyNumber, LevelsDesignValues, MenuGOs,
               customDesign, CreateDesign, IsProfile, armyCount, profileStatsLvL, Troops, IsBalance, xPosBalance,
               PlayerBalance, EnemyBalance);

namespace {

// The top of the quality range, which ends at 3.
constexpr int diamondQuality = 3;
// Larger than any key of an unlocked card: from level 1 up these stay at or below 409 by quality
// and 903 or 904 by level.
constexpr int lockedCardPenalty = 10000;

/// Smaller keys come first.
int cardOrderKey(const ArmyInspector& kind, bool qualityFirst) {
    const int level = kind.LoadStatsLvL();
    // The factor 100 makes the first criterion outweigh the second while the second stays below
    // 100. For quality 3 at level 5 the keys are 410 - 300 - 5 = 105 by quality and 1004 - 500 - 3
    // = 501 by level; quality 2 at level 5 gives 205 and 502, so it comes later in both.
    const int key = qualityFirst ? 410 - 100 * kind.type - level : 1004 - 100 * level - kind.type;
    // Level 0 means locked. The penalty keeps the order among locked cards: quality 3 gets 10110
    // and quality 2 gets 10210.
    return level == 0 ? key + lockedCardPenalty : key;
}

}  // namespace

Level_Manager::Level_Manager() = default;
// Defined here because the pools own their units through `std::unique_ptr<BotInfo>`, and the
// header only declares `BotInfo`. Destroying them needs the complete type.
Level_Manager::~Level_Manager() = default;

void Level_Manager::onCreate() {
    // A link that is already set wins; the search by tag is only the fallback.
    if (!gc) gc = world().findWithTag<GameController>("GameController");
    if (world().sceneName() == "MainScene") {
        for (const ArmyInspector& kind : Armys) kind.InitTroopSaveStats();
    }
    if (MenuGOs) warmUp().add(*MenuGOs);
    InstantiateArmyTroops();
    loadEnvironments();
}

void Level_Manager::onStart() {
    InitValues();
}

void Level_Manager::InitArmyInfoJson(std::string_view json) {
    Armys = fromJson<std::vector<ArmyInspector>>(json);
    if (Armys.empty()) throw Error("there are no units");
    // Assigning `Armys` replaced the records, so pointers in the old index no longer hold. Index
    // anew before the first lookup below.
    InitArmyInspectorTroopsList();
    for (ArmyInspector& kind : Armys) {
        // The index keeps the last record of a kind. If entries 2 and 7 share one, the lookup for
        // entry 2 returns entry 7, the addresses differ and loading stops.
        if (getArmyInspector(kind.army) != &kind) throw Error(fmt::format("{} is listed twice", kind.id));
        kind.GO = world().loadTemplate("ArmyPerfab/" + kind.id);
        kind.SP = fmt::format("256assets/{}", int(kind.army));
        // A scene without such a button is fine: `army_Toggle` is then left as it is.
        if (GameObject* button = world().find(kind.id + "_Toggle")) kind.army_Toggle = button->get<Toggle>();
    }
    checkLevelArmies();
}

void Level_Manager::InitArmyInspectorTroopsList() {
    DicArmyInspectorTroops.clear();
    // Assigning a new map drops the old entries, so this can run again at any time after loading.
    DicPropLevel = {{int(Currency::Coin), 0}, {int(Currency::Diamond), diamondQuality}};
    // Random cards have consecutive ids in order of quality: `firstRandomCardId + 2` has quality
    // 2.
    for (int quality = 0; quality < qualityCount; ++quality) DicPropLevel[firstRandomCardId + quality] = quality;
    for (ArmyInspector& kind : Armys) {
        DicArmyInspectorTroops[int(kind.army)] = &kind;
        DicPropLevel[int(kind.army)] = kind.type;
    }
}

/// The level table arrives first, so this is the earliest moment at which the two can be compared.
void Level_Manager::checkLevelArmies() {
    for (const LevelValues& level : LevelsValues) {
        for (const LevelsArmyValues& unit : level.ArmySetUp) {
            const ArmyInspector* kind = getArmyInspector(unit.armyValue);
            // An unknown kind and a known kind without that card level both fall through to the
            // error.
            if (kind && kind->hasLevel(unit.statsLvL)) continue;
            throw Error(fmt::format("level {} needs {} at card level {}, which is not listed", level.Name,
                                    enumName(unit.armyValue), unit.statsLvL));
        }
    }
}

ArmyInspector* Level_Manager::getArmyInspector(int id) {
    const auto found = DicArmyInspectorTroops.find(id);
    return found == DicArmyInspectorTroops.end() ? nullptr : found->second;
}

int Level_Manager::getPropLevel(int id) {
    const auto found = DicPropLevel.find(id);
    // A prop of quality 0 and an unknown one give the same answer, so this cannot serve as a test
    // of whether an id exists.
    return found == DicPropLevel.end() ? 0 : found->second;
}

void Level_Manager::SortArmys(const std::vector<Ref<GameObject>>& cards, int type) {
    // Any other type leaves the cards' order and names untouched.
    if (type != 0 && type != 1) return;
    std::vector<std::pair<int, GameObject*>> keyed;
    for (GameObject* card : cards) {
        // The icon's picture name is read as the kind's number, the same number that ends the `SP`
        // path. Text that is no number is looked up as 0.
        const auto id = parseNumber<int>(card->at<Image>("ArmyImg").sprite.name());
        const ArmyInspector* kind = getArmyInspector(id.value_or(0));
        if (!kind) continue;
        keyed.emplace_back(cardOrderKey(*kind, type == 0), card);
        // The card's object name is overwritten with its key, for example "105", so do not rely on
        // an earlier name after sorting.
        card->name = std::to_string(keyed.back().first);
    }
    // Cards with equal keys keep the order in which they were passed in. Comparing only the key
    // keeps pointer values out of the result.
    std::ranges::stable_sort(keyed, {}, &std::pair<int, GameObject*>::first);
    for (std::size_t i = 0; i < keyed.size(); ++i) keyed[i].second->setSiblingIndex(int(i));
}

void Level_Manager::RefreshBosses() {
    if (!localStore_Players) return;
    for (PlayersSetUp& boss : localStore_Players->Players_SetUp) {
        // This only ever unlocks: a boss that is not unlocked in the store keeps the state its
        // record has.
        if (LocalStore_Players::isUnlocked(boss.columnName)) boss.markUnlocked();
    }
}

void Level_Manager::CloudSaveUnlockEpic(std::string_view columnName) {
    LocalStore_Players::UnLockPlayer(columnName);
    // Writes the preferences out at once. No boss record is marked here; `RefreshBosses` does
    // that.
    preferences().save();
}

}  // namespace vexa
