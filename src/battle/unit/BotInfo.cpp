/*
 * Binds a unit object to its kind and prepares it for battle in stages. Construction looks up the
 * parts and measures the placement box, which works on an inactive unit. Before each activation
 * the level is stored first, then SetUp dresses the unit for its side and that level, and
 * InitStats applies the stats of the same level.
 */
#include "battle/unit/BotInfo.h"

#include "battle/skills/BotSkill.h"
#include "battle/unit/AllReferencesManager.h"
#include "battle/unit/BotInfoSetUp.h"
#include "battle/unit/BotMovement.h"
#include "data/ArmyInspector.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Layers.h"

namespace vexa {

BotInfo::BotInfo(GameObject& unit, ArmyInspector& kind, int id)
    : sendID(id),
      unitObject(unit),
      armyInspector(&kind),
      boxCenter(unit.at("BoxCenter")),
      referencesManager(unit.require<AllReferencesManager>()),
      botInfoUpgrades(unit.require<BotInfoSetUp>()),
      botSkill(unit.require<BotSkill>()),
      botMovement(unit.require<BotMovement>()) {
    boxCenter->setActive(false);
    // Units are placed facing along x, so their length lies along x and their width along z.
    const Vec3 size = boxCenter->localScale();
    // Swaps x and z and halves them: a box scaled (2, 4, 6) gives half-extents (3, 2, 1).
    boxSize = Vec3(size.z, size.y, size.x) / 2.0f;
    // Must come before the body is used below, since a unit that was never active has not run
    // BotMovement::onCreate, which also calls this.
    referencesManager->findParts();
    botInfoUpgrades->Init();
    referencesManager->thisRB->freezeHeight = true;
}

void BotInfo::SetUp(bool tempIsPlayer) {
    referencesManager->thisRB->isKinematic = true;
    // Drops the enemy left from an earlier battle, so that a reused unit starts unpaired.
    closestEnemy = {this};
    botMovement->isPlayer = isPlayer = tempIsPlayer;
    botMovement->thisBotInfo = this;
    // SetGOs shows parts but hides none, so the parts of the previous level have to be hidden
    // first.
    botInfoUpgrades->ResetGOs();
    botInfoUpgrades->SetGOs(statsLvL);
    botInfoUpgrades->SetTeam(isPlayer);
    botSkill->skillInfos = &armyInspector->SkillInfo;
    unitObject->setLayer(layerIndex(isPlayer ? "Bot" : "Bot2"));
}

void BotInfo::InitStats() {
    referencesManager->InitializeStats(armyInspector->ReturnFinalStats(statsLvL), statsLvL);
}

}  // namespace vexa
