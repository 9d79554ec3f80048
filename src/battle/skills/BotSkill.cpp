// The skill gate, and the rules for being placed, for the start of a battle and for nearing a target.
#include "battle/skills/BotSkill.h"

#include "battle/movement/BasicMovement.h"
#include "battle/skills/SkillEffectManager.h"
#include "battle/unit/AllReferencesManager.h"
#include "battle/unit/BotAttack.h"
#include "battle/unit/BotInfo.h"
#include "battle/unit/BotMovement.h"
#include "data/records/ArmyRecord.h"
#include "engine/scene/ComponentType.h"

namespace vexa {
namespace {

constexpr float kamikazeSprintDistance = 10;

// Null when no manager is set, so `onDisable`, `show`, `hide` and `lateDie` each test it before
// use and the rules then run without visuals.
const Ref<SkillEffectManager>& effManager = AllReferencesManager::SKILL_EFFECT_MANAGER;

}  // namespace

using enum SkillEffect;

VEXA_COMPONENT(BotSkill, ArmyEnum);

void BotSkill::onCreate() {
    References = object().require<AllReferencesManager>();
    movement = object().require<BotMovement>();
    attack = object().require<BotAttack>();
    BMovement = object().require<BasicMovement>();

    // These four hooks hand the moments of the unit's life to the private rules here.
    // `ReceiveDamage` also returns a number: the damage that is left after the skills of both
    // sides.
    movement->ReceiveDamageAction = std::bind_front(&BotSkill::ReceiveDamage, this);
    movement->DieAction = std::bind_front(&BotSkill::DieAction, this);
    movement->FindMoveMentAction = std::bind_front(&BotSkill::FindMoveMentAction, this);
    movement->GameBeginAction = std::bind_front(&BotSkill::GameBeginAction, this);
}

// These effects show from placement on, before any battle starts. `CanSkill` reads the card level
// through `movement->thisBotInfo`, so that must be set before a unit with skill rows is enabled.
void BotSkill::onEnable() {
    isFirstAttack = true;
    References->ResetAttackSpeed();
    if (ArmyEnum == Army::BearRider && CanSkill(0)) show(eff_bingshuang);
    if (ArmyEnum == Army::WarElephant && CanSkill(0)) show(eff_WarElephant_halo);
    if (ArmyEnum == Army::FireDragon && CanSkill(1))
        show(movement->isPlayer ? eff_dragonfire_blue : eff_dragonfire_red);
}

void BotSkill::onDisable() {
    cancelAllInvokes();  // They would outlive the battle and undo the skills of the next one.
    DotHeart = 0;
    AttackNum = DamageNum = SkillNum = 0;
    isDownArmy = true;
    if (!movement || !attack || !BMovement) return;  // The unit is being destroyed.
    if (effManager) effManager->stopAll(object());
    BMovement->ResetMovementSpeed();
    ResetAttack();
    ResetPenetration();
    movement->ResetHealth();
    movement->ResetHitDis();
}

// `onDisable` leaves these alone. Without the first line, a cannon that lost its last coin flip
// would enter its next use with its gates closed. The two zeros stand for a formation of no
// allies, in the same calls that `ChangeBaseAttack` and `ChangeBaseHealth` make.
void BotSkill::forgetEarlierBattles() {
    ShowEff = true;
    isPiercing = false;
    for (auto* list : {&SpearManClusterSkillList, &GuardSkillList, &SamuraiClusterSkillList, &SpartanSkillList}) {
        list->clear();
    }
    attack->AddBaseDamage(0);
    movement->AddBaseHealth(0);
}

// The order of the tests matters: the row is read only once it is known to exist. Only the upper
// end is checked, so `index` must not be negative; the rules pass 0 or 1.
bool BotSkill::unlocked(int index) const {
    return skillInfos && index < int(skillInfos->size()) && movement->thisBotInfo->statsLvL >= row(index).unlock;
}

// Returns a reference, so the blank row has to be static to outlive the call.
const SkillInfo& BotSkill::row(int index) const {
    static const SkillInfo blank;  // For the two rules that read another unit's row without passing its gate.
    return skillInfos && index < int(skillInfos->size()) ? (*skillInfos)[index] : blank;
}

// Clearing `isDownArmy` turns trigger contacts from counting formations to applying auras. Archers
// and chariots get their longer reach here because `reachForOpeningShots` first runs when an
// attack starts, which is too late to decide from where the first shot is fired.
void BotSkill::GameBeginAction() {
    isDownArmy = false;
    if (CanSkill(0)) {
        switch (ArmyEnum) {
            case Army::Archer:
            case Army::Chariot: ChangeHitDis(0); break;
            case Army::Knight: ChangeMovementSpeed(0); break;
            case Army::Gladiator:
            case Army::Rhino:
                ChangeMovementSpeed(0);
                show(ArmyEnum == Army::Rhino ? eff_jiasu3 : eff_jiasu2);
                break;
            default: break;
        }
    }
    if (ArmyEnum == Army::Chariot && CanSkill(1)) ChangeMovementSpeed(1);
    if (ArmyEnum == Army::Sentinel && CanSkill(1)) ChangeHitDis(1);
}

// A distance of exactly 10 already counts as near. The gate comes last, so it is only tested for a
// kamikaze in range.
void BotSkill::FindMoveMentAction(float FromDistance) {
    if (ArmyEnum != Army::Kamikaze || FromDistance > kamikazeSprintDistance || !CanSkill(0)) return;
    ChangeMovementSpeed(0);
    show(eff_jiasu2);
}

// A duration of 0 starts no timer: the effect then stays until `hide` or `stopAll` ends it.
void BotSkill::show(SkillEffect effect, float duration) {
    if (effManager) effManager->play(object(), effect, duration);
}

void BotSkill::hide(SkillEffect effect) {
    if (effManager) effManager->stop(object(), effect);
}

// `DieAction` schedules this half a second after the death. If the unit is disabled sooner,
// `onDisable` cancels the call and stops the effects itself.
void BotSkill::lateDie() {
    if (effManager) effManager->stopAll(object());
}

void BotSkill::ChangeAttack(int index) {
    attack->ChangeDamage(row(index).attack);
}

void BotSkill::AddDamagePercentage(int index) {
    AddDamagePercentage(row(index).attack);
}

void BotSkill::AddDamagePercentage(float add) {
    attack->AddDamagePercentage(add);
}

void BotSkill::ResetAttack() {
    attack->ResetDamage();
}

// `num` is a finished multiplier, not an increase: three allies arrive from `countInFormation` as
// 30, and with an `attack` of 0.5 in the row that makes 15.
void BotSkill::ChangeBaseAttack(int num, int index) {
    attack->AddBaseDamage(float(num) * row(index).attack);
}

void BotSkill::ChangeBaseHealth(int num, int index) {
    movement->AddBaseHealth(float(num) * row(index).health);
}

void BotSkill::ChangeHealth(int index) {
    movement->AddHealth(row(index).health);
}

void BotSkill::ChangePenetration(int index) {
    attack->AddPenetration(row(index).hitnum);
}

void BotSkill::ResetPenetration() {
    attack->ResetPenetration();
}

void BotSkill::ChangeMovementSpeed(int index) {
    BMovement->AddMovementSpeed(row(index).movespeed);
}

void BotSkill::ChangeAttackSpeed(int index) {
    References->ChangeAttackSpeed(row(index).attackspeed);
}

void BotSkill::ChangeHitDis(int index) {
    movement->ChangeHitDis(row(index).hitdis);
}

}  // namespace vexa
