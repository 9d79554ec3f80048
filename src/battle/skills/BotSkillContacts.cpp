// The rules that run when a unit's trigger volumes touch another unit: formations in the set-up, auras in the battle.
#include <algorithm>

#include "battle/skills/BotSkill.h"
#include "battle/unit/AllReferencesManager.h"
#include "battle/unit/BotInfo.h"
#include "battle/unit/BotMovement.h"
#include "data/records/ArmyRecord.h"
#include "engine/scene/Layers.h"

namespace vexa {
namespace {

// Ties a kind to the list that it counts in and to the bonus that it earns. The member pointer
// lets `countInFormation` serve the four kinds with one body.
struct Formation {
    Army kind;
    std::vector<std::string> BotSkill::*list;
    bool addsDamage;  // Otherwise health.
    SkillEffect effect;
};
constexpr Formation formations[] = {
    {Army::SpearMan, &BotSkill::SpearManClusterSkillList, true, SkillEffect::eff_spearman_buff},
    {Army::Samurai, &BotSkill::SamuraiClusterSkillList, true, SkillEffect::eff_Samurai_buff},
    {Army::Guard, &BotSkill::GuardSkillList, false, SkillEffect::eff_crossbow_buff},
    {Army::Spartan, &BotSkill::SpartanSkillList, false, SkillEffect::eff_Spartan_buff},
};
// Applies to damage only; health bonuses use the plain count.
constexpr int formationDamageScale = 10;

const Formation* formationOf(Army kind) {
    const auto* found = std::ranges::find(formations, kind, &Formation::kind);
    return found == std::end(formations) ? nullptr : found;
}

}  // namespace

// Null for anything that is not tagged as a unit and for the unit's own colliders. The tag does
// not tell the sides apart; `isAlly` does that by layer.
BotSkill* BotSkill::unitBehind(const Collider& other) const {
    const GameObject& owner = other.object();
    return owner.tag == "Player" && &owner != &object() ? owner.get<BotSkill>() : nullptr;
}

void BotSkill::onTriggerEnter(Collider& other) {
    BotSkill* unit = unitBehind(other);
    if (!unit) return;
    if (isDownArmy) {
        if (isAlly(*unit)) countInFormation(*unit);
    } else if (!isAlly(*unit)) {
        meetEnemy(*unit);
    } else if (ArmyEnum == Army::BearRider && !movement->isDead) {
        unit->AddDamagePercentage(0);
    }
}

void BotSkill::meetEnemy(BotSkill& enemy) {
    if (movement->isDead) return;
    // The elephant's aura is applied by the unit that walks into it, with the elephant's row. Its
    // end is handled on the other side: in `onTriggerExit` the elephant resets the unit that
    // leaves.
    if (enemy.ArmyEnum == Army::WarElephant && CanSkill(enemy, 0)) AddDamagePercentage(enemy.row(0).attack);
    if (!CanSkill(1)) return;
    if (ArmyEnum == Army::BearRider) {
        enemy.References->ChangeAttackSpeed(row(1).attackspeed);
    } else if (enemy.ArmyEnum == Army::FireDragon) {
        ignite(enemy, enemy.movement->isPlayer, 0);
    }
}

void BotSkill::onTriggerExit(Collider& other) {
    BotSkill* unit = unitBehind(other);
    if (!unit || !CanSkill(0)) return;
    const bool ally = isAlly(*unit);
    if (isDownArmy) {
        // Leaving counts as a touch as well. A name already in the list is not added twice, so
        // moving an ally away does not lower the count.
        if (ally) countInFormation(*unit);
    } else if (ArmyEnum == (ally ? Army::BearRider : Army::WarElephant)) {
        unit->ResetAttack();
    } else if (ArmyEnum == Army::BearRider) {
        unit->References->ResetAttackSpeed();
    }
}

// Allies count by name, so guards count guardians too.
void BotSkill::countInFormation(const BotSkill& ally) {
    const Formation* formation = formationOf(ArmyEnum);
    const std::string& name = ally.object().name;
    if (!formation || !CanSkill(0) || name.find(enumName(ArmyEnum)) == std::string::npos) return;
    std::vector<std::string>& counted = this->*formation->list;
    // Objects with the same name count as one ally, so names must differ for each to add to the
    // bonus.
    if (std::ranges::find(counted, name) == counted.end()) counted.push_back(name);

    if (formation->addsDamage) {
        // The whole count is passed each time, not the gain of one: a second ally sends 20 and a
        // third sends 30, each multiplied by the row's `attack`.
        ChangeBaseAttack(int(counted.size()) * formationDamageScale, 0);
    } else {
        ChangeBaseHealth(int(counted.size()), 0);
    }
    show(formation->effect);
}

// Tests the shapes directly instead of waiting for trigger events. `allies` may include this unit,
// since `unitBehind` drops it, and an ally touched by several colliders still counts once by its
// name.
void BotSkill::joinFormation(std::span<BotInfo* const> allies) {
    if (!formationOf(ArmyEnum)) return;
    const int contactLayer = layerIndex("Contact");
    for (const Collider* volume : object().getAllInChildren<Collider>()) {
        if (volume->object().layer() != contactLayer) continue;
        const Shape reach = volume->shape();
        for (const BotInfo* ally : allies) {
            for (const auto& body : ally->botMovement->thisColliders) {
                // A gap of exactly 0 is a touch.
                if (unitBehind(*body) && gapBetween(reach, body->shape()).distance <= 0) {
                    countInFormation(*ally->botSkill);
                }
            }
        }
    }
}

}  // namespace vexa
