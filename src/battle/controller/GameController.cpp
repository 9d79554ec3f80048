// The course of a battle, from the roster to the result.
#include "battle/controller/GameController.h"

#include <algorithm>

#include "battle/pools/BasicPoolManager.h"
#include "battle/pools/CrossPoolManager.h"
#include "battle/skills/BotSkill.h"
#include "battle/sound/Audio_Manager.h"
#include "battle/unit/AllReferencesManager.h"
#include "battle/unit/BotInfo.h"
#include "battle/unit/BotMovement.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Clock.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/World.h"
#include "setup/Level_Manager.h"

namespace vexa {
namespace {

// Shared by the stalemate blow and by both delayed results, so a change moves all three.
constexpr Wait wait_2s = seconds(2);
constexpr float stalemateDamage = 99999;

}  // namespace

VEXA_COMPONENT(GameController, level_Manager, poolManager_ArrowBow, poolManager_BulletCannon,
               poolManager_BulletCatapult, crossPoolManager, cameraShake, cameraShake_MinDistance,
               cameraShake_MaxDistance, cameraShake_MinStrength, cameraShake_MaxStrength, sizeX, sizeZ);

void GameController::onCreate() {
    // A level manager that is already set is kept; the search only fills the gap.
    if (!level_Manager) level_Manager = world().findWithTag<Level_Manager>("Level_Manager");
    audioManager = world().findWithTag<Audio_Manager>("Audio_Manager");
}

void GameController::SetupLevel(const BotRoster& roster) {
    stop("UpdateBotDistances");  // It walks the lists that are about to be replaced.
    // The copy holds plain pointers, so the units must outlive the battle.
    bots = roster;
    // The seed is only looked at here. `Begin` uses it up, so both steps treat the same battle as
    // seeded.
    if (nextSeed_) bots.groupBySide();
    player_bots.clear();
    enemy_bots.clear();
    for (BotInfo* bot : bots) (bot->isPlayer ? player_bots : enemy_bots).push_back(bot);
    if (nextSeed_) recountFormations();
    for (BotInfo* bot : bots) {
        bot->botMovement->ResetVariables();
        bot->InitStats();
    }
}

// What a unit earned in the set-up depends on what was placed and taken away again, and on its earlier battles.
void GameController::recountFormations() {
    // In Levels mode the red units only forget their earlier battles, while the blue ones also
    // join their formation again.
    const bool redWasPlaced = !level_Manager || level_Manager->gameMode != GameMode::Levels;
    for (BotInfo* bot : bots) {
        bot->botSkill->forgetEarlierBattles();
        if (bot->isPlayer || redWasPlaced) bot->botSkill->joinFormation(bot->isPlayer ? player_bots : enemy_bots);
    }
}

void GameController::startFromSeed(std::uint64_t seed) {
    gameClock().restart();
    // Of two blows in one step the first may kill, so the seed decides which side acts first.
    const bool blueFirst = seed % 2 == 1;
    // An odd seed such as 7 gives {true, false}, so the blue units renew their order first; an
    // even one lets red go first.
    for (const bool blue : {blueFirst, !blueFirst}) {
        for (BotInfo* bot : blue ? player_bots : enemy_bots) {
            bot->unitObject->renewOrder();
            bot->referencesManager->ResetAnimator();
            bot->InitStats();
        }
    }
    // Seeded after the resets, so that a draw made during them cannot shift the battle's own
    // sequence.
    rulesRandom().seed(seed);
}

void GameController::Begin() {
    // The exchange empties `nextSeed_`, so the battle after this one is unseeded unless it gets a
    // seed of its own.
    if (nextSeed_) startFromSeed(*std::exchange(nextSeed_, std::nullopt));
    outcome.reset();
    restart("UpdateBotDistances", UpdateBotDistances());
    if (audioManager) audioManager->SwitchBackgroundMusic(BackgroundMusic::FIGHT);
    for (BotInfo* bot : bots) {
        bot->botMovement->Begin();
        // The totals are added to, not set. `ResetEverything` brings them back to zero, so it has
        // to run between two battles.
        ++(bot->isPlayer ? allPlayerBots : allEnemyBots);
        if (bot->referencesManager->IsStationary()) ++stationaryBots(*bot);
    }
    canPlay = true;
    // Has to follow the loop, since it compares the totals counted there. Two armies of stationary
    // units out of reach would otherwise stand for ever.
    if (CheckStationaryUnreachable()) DestroyStationary();
    // A side without units has 0 deaths out of 0, which counts as beaten, so there is a result at
    // once. It is passed on as it stands and not read again after the wait.
    if (const auto result = resultNow()) start("AutoGameOver", AutoGameOver(*result));
}

Sequence GameController::AutoGameOver(BattleResult result) {
    co_await wait_2s;
    GameOver(result);
}

void GameController::BotDied(BotInfo* bot) {
    if (!bot || !bot->referencesManager) return;
    // A unit must be reported once only: the result rests on these counts meeting the totals
    // exactly.
    ++(bot->isPlayer ? playerBotsDied : enemyBotsDied);
    if (level_Manager) {
        // The local player may command red, so the price is taken from the army by who owns it and
        // not by colour.
        const bool own = bot->isPlayer == localPlayerIsBlue();
        (own ? level_Manager->RemainArmyPrice : level_Manager->EnemyRemainArmyPrice) -= bot->armyInspector->price;
    }
    // Keeps this a count of living stationary units, which the check below relies on.
    if (bot->referencesManager->IsStationary()) --stationaryBots(*bot);

    // Once the stalemate has been triggered, later deaths go straight to the result check.
    if (!stationaryDestroyed && CheckStationaryUnreachable()) {
        DestroyStationary();
    } else if (resultNow()) {
        // A further death starts the two seconds anew, so the result waits until the killing has
        // settled.
        restart("DelayGameOver", DelayGameOver());
    }
}

Sequence GameController::DelayGameOver() {
    co_await wait_2s;
    // Read again after the wait: if red fell first and the last blue unit dies meanwhile, a win
    // for blue has become a draw.
    if (const auto result = resultNow()) GameOver(*result);
}

std::optional<BattleResult> GameController::resultNow() const {
    const bool blueLives = playerBotsDied != allPlayerBots;
    const bool redLives = enemyBotsDied != allEnemyBots;
    if (blueLives && redLives) return std::nullopt;
    if (!blueLives && !redLives) return BattleResult::Draw;
    // Just one side lives here. If that is red, `blueLives` is false, which equals
    // `localPlayerIsBlue()` for a red player and so gives Win.
    return blueLives == localPlayerIsBlue() ? BattleResult::Win : BattleResult::Defeat;
}

bool GameController::localPlayerIsBlue() const {
    return !level_Manager || level_Manager->isPlayer;
}

// Returns a reference, so that callers can count the unit's side up or down in place.
int& GameController::stationaryBots(const BotInfo& sideOf) {
    return sideOf.isPlayer ? allPlayerStationaryBots : allEnemyStationaryBots;
}

bool GameController::CheckStationaryUnreachable() const {
    // The side needs living units, and they must all be stationary: of 5 units with 3 dead, 2
    // remain, so the stationary count must be 2. The next line asks the same of red.
    if (allPlayerStationaryBots == 0 || allPlayerBots - playerBotsDied != allPlayerStationaryBots) return false;
    if (allEnemyStationaryBots == 0 || allEnemyBots - enemyBotsDied != allEnemyStationaryBots) return false;
    for (const BotInfo* blue : player_bots) {
        for (const BotInfo* red : enemy_bots) {
            const BotMovement &first = *blue->botMovement, &second = *red->botMovement;
            // One unit that can hit the other is enough to keep the fight going, so the longer
            // reach of the pair decides.
            const float reach = std::max(first.hitDistance, second.hitDistance);
            if (!first.isDead && !second.isDead && CalculateDistance(*blue, *red) <= reach) return false;
        }
    }
    return true;
}

void GameController::DestroyStationary() {
    // Set before the wait, so that a death during those two seconds cannot start a second
    // stalemate.
    stationaryDestroyed = true;
    start("DestroyStationary_CR", DestroyStationary_CR());
}

Sequence GameController::DestroyStationary_CR() {
    co_await wait_2s;
    for (BotInfo* bot : bots) {
        bot->botMovement->ReceiveDamage(stalemateDamage, bot->unitObject, bot->referencesManager->GetForce(), false);
    }
}

void GameController::GameOver(BattleResult tempResult) {
    log::error("~~~~~~~~{}", enumName(tempResult));
    // Lets a result through only while a battle runs; without this, a late call would show the
    // result screen again.
    if (!canPlay) return;
    if (!outcome) outcome = tempResult;
    // A stalemate blow that is still waiting must not fall after the result is known.
    stop("DestroyStationary_CR");
    stop("UpdateBotDistances");
    for (BotInfo* bot : bots) bot->botMovement->MakeKinematic();
    if (level_Manager && (level_Manager->IsProfile || level_Manager->IsBalance)) return;
    canPlay = false;
    showResult(tempResult);
}

// `nextSeed_` is left alone, so a seed given before this call still applies to the next battle.
void GameController::ResetEverything() {
    canPlay = stationaryDestroyed = false;
    outcome.reset();
    // A delayed result left running could otherwise end the next battle.
    stopAllSequences();
    allPlayerBots = allEnemyBots = playerBotsDied = enemyBotsDied = 0;
    allPlayerStationaryBots = allEnemyStationaryBots = 0;
    for (BotInfo* bot : bots) {
        bot->botMovement->ResetEverything();
        bot->unitObject->setActive(false);
    }
    for (BasicPoolManager* pool : {poolManager_ArrowBow, poolManager_BulletCannon, poolManager_BulletCatapult}) {
        if (pool) pool->ResetEverything();
    }
    if (crossPoolManager) crossPoolManager->ResetEverything();
}

void GameController::Pause(bool pause) {
    for (BotInfo* bot : bots) bot->referencesManager->PauseWeaponEffectAudio(pause);
}

void GameController::DisableBots() {
    for (BotInfo* bot : bots) bot->unitObject->setActive(false);
}

BotMovement* GameController::GetBotMovement(std::string_view name) const {
    const BotInfo* bot = bots.find(name);
    return bot ? bot->botMovement.get() : nullptr;
}

}  // namespace vexa
