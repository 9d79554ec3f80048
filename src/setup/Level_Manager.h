// Runs the set-up phase of every battle. It owns the unit catalogue, the level table, the pools of units and the
// environments; it applies the placement rules and budgets, and builds the roster for the battle controller.
// Its source is split by topic, one Level_Manager_*.cpp for each section below.
//
// The player (blue) half is x < 0 and the enemy (red) half the rest. Every link to a screen or a sound may be empty.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/controller/BattleResult.h"
#include "battle/controller/BotRoster.h"
#include "data/ArmyInspector.h"
#include "data/records/GameMode.h"
#include "data/records/LevelValues.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "setup/LevelDesignValues.h"

namespace vexa {

class Audio_Manager;
class BotInfo;
class GameController;
class InfoPanel_Manager;
class LocalStore_Players;
class MultiplayerController;
struct OnlineUnit;
class Toggle;
class Ui_Manager;

enum class PlaceAction { Place, Remove };

class Level_Manager : public Component {
public:
    /// Whether a unit shows its card level over its head.
    enum class Badge { Hidden, Shown };

    struct RemoveValues {
        Army armyValue = Army::None;
        int price = 0;
        /// Null when nothing was removed.
        BotInfo* botInfo = nullptr;
    };

    struct ArmyBalance {
        Army army = Army::Man;
        int statsLvL = 1;

        VEXA_FIELDS(ArmyBalance, army, statsLvL);
    };

    Level_Manager();
    ~Level_Manager() override;

    /// Both tables must have been handed over by now.
    void onCreate() override;
    void onStart() override;

    Ref<Ui_Manager> ui_Manager;
    Ref<LocalStore_Players> localStore_Players;
    Ref<InfoPanel_Manager> infoPanel_Manager;
    Ref<GameController> gc;
    Ref<Audio_Manager> audio_Manager;
    Ref<MultiplayerController> multiplayerController;

    GameMode gameMode = GameMode::None;
    /// Of the last battle.
    BattleResult battleResult = BattleResult::Win;
    /// The local player commands the blue half. Only an online match sets it false.
    bool isPlayer = true;

    // Catalogue

    /// In table order. Its records never move once it is loaded.
    std::vector<ArmyInspector> Armys;
    /// The kind chosen on the card screen; null until one is.
    ArmyInspector* currentArmy = nullptr;

    void InitArmyInfoJson(std::string_view json);
    /// Indexes the catalogue anew.
    void InitUpgradeStatsValues() { InitArmyInspectorTroopsList(); }
    /// Null for an id that is no kind of the catalogue.
    ArmyInspector* getArmyInspector(int id);
    ArmyInspector* getArmyInspector(Army army) { return getArmyInspector(int(army)); }
    /// A prop's quality, 0 to 3; 0 for an unknown one.
    int getPropLevel(int id);
    /// Orders sibling cards by the icons on their children "ArmyImg": by quality and then level (type 0) or by level
    /// and then quality (type 1), the best first and locked ones last.
    void SortArmys(const std::vector<Ref<GameObject>>& cards, int type);
    void RefreshBosses();
    void CloudSaveUnlockEpic(std::string_view columnName);

    // Pools and roster

    /// How many units of each kind are made at creation. A pool grows when all of its units are in use.
    int troopsNumber = 0;
    /// The badges' picture paths, from card level 1 up.
    std::vector<std::string> SpritesLvL;
    /// The units placed on each half, in placement order.
    std::vector<BotInfo*> PlayerBotValues, EnemyBotValues;
    /// The preview of the level's enemy army.
    std::vector<BotInfo*> PlaceLevelArmyValues;
    /// The roster of the next battle.
    BotRoster bots;

    /// A free unit of that kind, still inactive; it is free again once deactivated. Null for an unknown kind.
    BotInfo* ReturnBotInfo(Army army);
    /// The path of a card level's badge; empty if there is none.
    std::string_view ReturnSpriteLvL(int level) const;
    /// Puts a unit on the half that `position` lies in, facing the other half, without rules, budgets or counters.
    BotInfo& addUnit(Army army, int level, Vec3 position, Badge badge = Badge::Hidden);
    /// Hands both halves to the battle controller and starts the fight at once.
    void beginBattle();

    void ResetBotList();
    void SpawnPlayerArmy();
    void SpawnEnemyArmy();
    void SpawnLevelsArmy();
    void SpawnTutorialArmy();
    void FinalizeBotList();

    void PlaceLevelsArmy();
    void PlaceTutorialArmy();
    void ResetLevelsArmy();
    void ClosePlayerSpritesLvL();
    void CloseEnemySpritesLvL();
    void CloseLevelSpritesLvL();

    void ResetArmyUsedValues();
    /// Places the last battle's army again, at the cards' present levels, and counts it as the local player's.
    void SpawnArmyUsedValues();

    // Placement and budgets

    Ref<GameObject> PlayerQuad, EnemyQuad, MidWall;
    Ref<Toggle> AutoAction_Toggle;
    LayerMask groundArmyMask, blockMask, botMask;
    /// The unit caps of each half in the sandbox, and of the tutorial.
    int customArmyNumber = 100;
    int tutorialArmyNumber = 10;

    /// The kind chosen for placement.
    Army armyValue = Army::Man;
    int priceValue = 0;
    PlaceAction action = PlaceAction::Place;
    /// The level's gold left and its unit budget.
    int availableGold = 0, availableArmy = 0, maxArmy = 0;
    /// The value of the local player's army and of the opponent's: still alive, and as placed.
    int RemainArmyPrice = 0, AllArmyPrice = 0;
    int EnemyRemainArmyPrice = 0, EnemyAllArmyPrice = 0;

    void InitValues();
    void SetValuesArmyInspector(const ArmyInspector& kind);
    void SetTroopValues(const ArmyInspector& kind);
    /// The card level at which the player places that kind; 0 while it is locked. The tutorial lends every card.
    int placementLevel(const ArmyInspector& kind) const;
    /// Shows the chosen kind on the troop info panel again, at its card's present level.
    void refreshTroopValues();
    void SetPlaceAction(PlaceAction value) { action = value; }
    PlaceAction ReturnPlaceAction() const { return action; }
    void switchPlaceAction() { action = action == PlaceAction::Place ? PlaceAction::Remove : PlaceAction::Place; }

    /// One frame of a touch at a screen position. True when it placed a unit.
    bool AddRemoveArmy(Vec2 touchPos, bool isFirst);
    PlaceAction GetPlaceAction(Vec2 touchPos) const;
    bool PlaceArmy(Vec2 touchPos);
    /// `PlaceArmy` from the point on the ground on: all rules, without the camera.
    bool placeArmyAt(float x, float z);
    void RemoveArmy(Vec2 touchPos);
    /// An inactive unit standing at that spot, or null if something is in its way.
    BotInfo* CanPlaceArmy(Army army, float x, float z);
    bool CanAddArmy(float x);
    RemoveValues RemovePlayerArmyList(std::string_view name);
    RemoveValues RemoveEnemyArmyList(std::string_view name);
    /// Each clears a half and zeroes both army values of its owner.
    void ResetPlayerArmy();
    void ResetEnemyArmy();
    /// Both halves and the level's preview.
    void clearField();

    void SetPlayerQuad(bool shown);
    void SetEnemyQuad(bool shown);
    void setMidQuad(bool shown);
    /// Both areas and the wall.
    void closePlacementAreas();
    /// Before a battle: hides the placement areas, the wall and every level badge.
    void leaveSetUp();
    int CountActiveArmyPlayer() const { return int(PlayerBotValues.size()); }
    int CountActiveArmyEnemy() const { return int(EnemyBotValues.size()); }
    /// Adds to the level's gold and to the online gold alike.
    void SetAvailableGold(int change);
    /// Loads the current level's budget and shows its enemy army.
    void GetAvailableValues();
    void CalculatePlayerArmyValues();
    /// 1 to 3, from the share of the local player's or the opponent's army that is still alive.
    int getStars(bool ofLocalPlayer) const;
    static int starsFor(int goldAlive, int goldPlaced);

    // Levels and progress

    std::vector<LevelValues> LevelsValues;
    int levelIndex = 0;
    /// The number of chapters; 0 until the first refresh.
    int UnitCount = 0;

    void InitLevelInfoJson(std::string_view json);
    const LevelValues& currentLevel() const { return LevelsValues.at(levelIndex); }
    /// A blank record with the id 0 until the first refresh.
    const LevelValues& highestLevel() const;
    void refreshLevelStars();
    /// The index of the highest open level; -1 until the first refresh.
    int GetHighestLevelId() const { return highestIndex_; }
    int CountCompletedLevels() const { return highestIndex_; }
    /// Moves on by one after a win, and from the last level to the first.
    void SetTargetLevel();
    /// The same, and loads that level's budget.
    void RefreshLevelsCompleted();
    /// For "play the first incomplete level" and for the refusal of a locked one.
    void selectHighestOpenLevel();
    void NextLevel();
    void PreviousLevel();
    int GetUnitAllStars(int unit) const;
    int GetUnitAllFinishStars(int unit) const;
    /// Claims a chapter's star reward from the server.
    void GetUnitReward(int unit);

    // Environments

    /// Entries 1 to 7 receive the environment scenes.
    std::vector<LevelDesignValues> LevelsDesignValues;
    /// The lobby's backdrop.
    Ref<GameObject> MenuGOs;
    LevelDesign customDesign = LevelDesign::Forest;
    /// The one that a developer is working on.
    LevelDesign CreateDesign = LevelDesign::None;
    LevelDesign multiplayerDesign = LevelDesign::None;
    LevelDesign lastDesign = LevelDesign::None;

    void SetStateLevelDesigns(bool shown);
    void SetLevelDesign(LevelDesign design);
    void SetLevelDesignCustom() { SetLevelDesign(customDesign); }
    void SetLevelDesignMultiplayer() { SetLevelDesign(multiplayerDesign); }
    void SetLevelDesignCreate() { SetLevelDesign(CreateDesign); }
    void ChangeLevelDesignCustom();
    /// Anything but the five battlefields means Forest.
    void ChangeLevelDesignMultiplayer(LevelDesign design);
    void SetMenuGOs(bool shown);
    /// The environment scenes arrive in the frames after creation.
    bool environmentsLoaded() const { return environmentsLoading_ == 0; }

    // Online set-up

    /// The room's unit cap and starting gold, and the gold left.
    int multiArmyNumber = 0;
    int userAvailableGold = 0, enemyAvailableGold = 0;
    int tempUserAvailableGold = 0, tempEnemyAvailableGold = 0;
    bool isPlayerReady = false, isEnemyReady = false;

    /// Mirrors the opponent's placement; one that makes no sense is dropped with a line in the log.
    void AddEnemyValuesMultiPlayer(int army, int id, int level, float xPos, float zPos);
    void RemoveEnemyValuesMultiPlayer(int id);
    /// Makes the local player's half hold these units in this order, keeping those that stand as they were announced.
    void restoreOwnArmy(const std::vector<OnlineUnit>& army);
    void ResetMultiplayer();
    void ResetPlayerMultiplayer();
    void ResetEnemyMultiplayer();

    // Developer modes

    bool IsProfile = false;
    /// The number of pairs.
    int armyCount = 0;
    int profileStatsLvL = 1;
    std::vector<Army> Troops;

    bool IsBalance = false;
    /// The distance of the next column from the centre line.
    float xPosBalance = 10;
    std::vector<ArmyBalance> PlayerBalance, EnemyBalance;

    void ProfileArmy();
    void SpawnBalance();

private:
    struct Pool {
        ArmyInspector* kind = nullptr;
        Ref<GameObject> parent;
        std::vector<std::unique_ptr<BotInfo>> units;
    };

    struct ArmyUsed {
        Army army;
        Vec3 position;
    };

    static constexpr float placeTimer = 0.05f;
    /// Long enough ago for the next placement not to wait.
    static constexpr float longAgo = 100;

    static constexpr bool isBlueHalf(float x) { return x < 0; }

    void InitArmyInspectorTroopsList();
    void checkLevelArmies();

    void InstantiateArmyTroops();
    BotInfo& grow(Pool& pool);
    BotInfo& takeUnit(Army army, Vec3 position);
    void deploy(BotInfo& unit, int level, bool blue, Badge badge);
    static void releaseAll(std::vector<BotInfo*>& units);
    void enlist(std::vector<BotInfo*>& units, bool remember);
    void AddArmyUsedValues(const BotInfo& unit);
    std::vector<BotInfo*> deployLevel(const LevelValues& level, Badge badge);
    std::vector<BotInfo*>& half(bool blue) { return blue ? PlayerBotValues : EnemyBotValues; }

    void countArmyValue(bool ofLocalPlayer, int change);
    void recountLocalArmy();
    void clearHalf(bool blue);
    bool mayRemove(bool blue) const;
    static RemoveValues removeFrom(std::vector<BotInfo*>& units, std::string_view name);
    void refreshBudgetTexts();

    void loadEnvironments();
    Sequence loadEnvironment(std::size_t entry, std::string_view scene, std::string_view root);

    void sendPlacement(const BotInfo& unit);
    void sendRemoval(const BotInfo& unit);
    void refreshOnlineTexts();

    Army SetRandomArmy() const;
    void SpawnPlayerArmyBalance() { spawnBalanceArmy(PlayerBalance, true); }
    void SpawnEnemyArmyBalance() { spawnBalanceArmy(EnemyBalance, false); }
    void spawnBalanceArmy(const std::vector<ArmyBalance>& army, bool blue);

    /// By prop id: the kinds, and the quality of everything that has one.
    std::map<int, ArmyInspector*> DicArmyInspectorTroops;
    std::map<int, int> DicPropLevel;
    std::map<Army, Pool> Armys_Values;
    int sendIDs = 0;
    std::vector<ArmyUsed> ArmyUsedValues;
    bool bPlayerQuad = false, bEnemyQuad = false;
    /// The seconds of touching since the last attempt to place.
    float tempTime = longAgo;
    int highestIndex_ = -1;
    int environmentsLoading_ = 0;
};

}  // namespace vexa
