// Runs one battle: takes the roster, starts the fight, keeps every unit supplied with its closest enemy, counts the
// deaths and decides the result. Blue is the "player" side and red the "enemy" side, whoever commands them.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "battle/controller/BattleResult.h"
#include "battle/controller/BotRoster.h"
#include "battle/controller/FlyHeatMap.h"
#include "engine/scene/GameObject.h"

namespace vexa {

class Audio_Manager;
class BasicPoolManager;
class BotMovement;
class CrossPoolManager;
class Level_Manager;

class GameController : public Component {
public:
    void onCreate() override;

    /// Makes the next battle depend on this seed and its roster alone, so that two devices fight the same one.
    /// Call it before `SetupLevel`. A battle without a seed goes on with the generator as it is.
    void seedNextBattle(std::uint64_t seed) { nextSeed_ = seed; }
    void SetupLevel(const BotRoster& roster);
    void Begin();
    void BotDied(BotInfo* bot);
    void GameOver(BattleResult tempResult);
    void RushGameOver(BattleResult result) { GameOver(result); }
    /// Hides the units and their shots. The roster stays until the next `SetupLevel`.
    void ResetEverything();
    /// Pauses or resumes the units' looping weapon sounds.
    void Pause(bool pause);
    void DisableBots();

    /// Null for a name that is not in the roster.
    BotMovement* GetBotMovement(std::string_view name) const;
    /// Null if the unit knows of no living enemy.
    static BotInfo* GetNearestTarget(const BotInfo& localBot);
    /// In the ground plane, plus an allowance for each big collider.
    static float CalculateDistance(const BotInfo& b1, const BotInfo& b2);
    /// The 64 cells of the side that opposes `isPlayer`, the densest first.
    std::vector<FlyHeatMap> GetFlyPath(bool isPlayer) const;
    float blockSizeX() const { return sizeX / heatMapCells; }

    void ShakeCamera(Vec3 pos);
    /// In degrees, for an impact this far from the camera; 0 beyond the reach.
    float shakeStrength(float distance) const;
    void PutCameraOnBot(std::string_view botName);
    void RemoveHeadCameraFromBot();

    // Found by their tags. A battle also runs without them, and without the UI hub.
    Ref<Level_Manager> level_Manager;
    Ref<Audio_Manager> audioManager;

    Ref<BasicPoolManager> poolManager_ArrowBow, poolManager_BulletCannon, poolManager_BulletCatapult;
    Ref<CrossPoolManager> crossPoolManager;
    Ref<GameObject> cameraShake;  // The camera rig that impacts shake.
    float cameraShake_MinDistance = 5, cameraShake_MaxDistance = 20;
    float cameraShake_MinStrength = 0.1f, cameraShake_MaxStrength = 1.5f;
    float sizeX = 100, sizeZ = 100;  // What the heat map covers, around the origin.

    BotRoster bots;
    std::vector<BotInfo*> player_bots, enemy_bots;
    bool canPlay = false;
    int allPlayerBots = 0, allEnemyBots = 0;
    int playerBotsDied = 0, enemyBotsDied = 0;
    int allPlayerStationaryBots = 0, allEnemyStationaryBots = 0;
    bool stationaryDestroyed = false;
    Ref<BotMovement> lastBotCameraOnHead;
    /// Set by the first `GameOver` of a battle, also in the developer modes, where `canPlay` stays true.
    std::optional<BattleResult> outcome;

private:
    static constexpr int heatMapCells = 8;

    void recountFormations();
    void startFromSeed(std::uint64_t seed);
    void showResult(BattleResult result);
    int& stationaryBots(const BotInfo& sideOf);
    Sequence UpdateBotDistances();
    bool CheckStationaryUnreachable() const;
    void DestroyStationary();
    Sequence DestroyStationary_CR();
    Sequence DelayGameOver();
    Sequence AutoGameOver(BattleResult result);
    /// Nothing while both sides have a living unit.
    std::optional<BattleResult> resultNow() const;
    bool localPlayerIsBlue() const;

    std::optional<std::uint64_t> nextSeed_;
};

}  // namespace vexa
