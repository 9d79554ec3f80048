// The rules that run when a unit starts an attack.
#include "battle/animation/BotAnimation.h"
#include "battle/movement/BasicMovement.h"
#include "battle/skills/BotSkill.h"
#include "battle/unit/AllReferencesManager.h"
#include "battle/unit/BotMovement.h"
#include "data/records/ArmyRecord.h"
#include "engine/core/Random.h"

namespace vexa {
namespace {

constexpr int openingShots = 2;
constexpr int firstSweepingBlow = 3;
constexpr int sweepingAttackId = 2;
constexpr float crossbowSpeedUp = 5;
constexpr float releaseSeconds = 2;

}  // namespace

using enum SkillEffect;

// The counters go up before any rule reads them, so the first attack is number 1. `isFirstAttack`
// falls only after both rules, because `pierceEveryThirdVolley` still needs it during the first
// one.
void BotSkill::AttackStart() {
    ++AttackNum;
    ++SkillNum;
    // A lost flip closes the cannon's own gate, so the next flip must not depend on it.
    if (ArmyEnum == Army::Cannon ? unlocked(0) : CanSkill(0)) firstSkillOnAttack();
    if (CanSkill(1)) secondSkillOnAttack();
    isFirstAttack = false;
}

void BotSkill::firstSkillOnAttack() {
    switch (ArmyEnum) {
        case Army::Pirate:
        case Army::AK47: return bonusWithin(0, 10);
        case Army::Musketeer:
        case Army::M16: return bonusWithin(20, 30);
        case Army::Minigun: return bonusWithin(25, 35);
        case Army::Archer:
        case Army::Chariot: return reachForOpeningShots(0);
        case Army::Ballista:
        case Army::OrganGun: return pierceEveryFourthShot();
        case Army::Hwacha: return pierceEveryThirdVolley();
        case Army::Crossbow: return burstEveryFifthShot(crossbowSpeedUp);
        case Army::Sentinel: return burstEveryFifthShot(row(0).attackspeed);
        case Army::Cannon: return flipForSkillShell();
        case Army::AxeMan: return sweepingBlows(0, eff_axe_daoguang1);
        // The knight's charge, begun in `GameBeginAction`, ends with its blow, while the rhino
        // below gains speed with each attack and loses it two seconds later.
        case Army::Knight:
            BMovement->ResetMovementSpeed();
            show(eff_jiasu1);
            return releaseSpeedSoon();
        case Army::Rhino:
            ChangeMovementSpeed(0);
            show(eff_jiasu3);
            return releaseSpeedSoon();
        case Army::Gladiator:
            if (!warmedUp()) return;
            ChangeAttackSpeed(0);
            return show(eff_gladiator_buff1);
        default: return;
    }
}

// Runs after the first skill, so an AK47's bonus for range is settled before its warm-up bonus is
// applied.
void BotSkill::secondSkillOnAttack() {
    if (ArmyEnum == Army::Spartan) return sweepingBlows(1, eff_Spartan_daoguang1);
    if (ArmyEnum == Army::Sentinel) return reachForOpeningShots(1);

    struct WarmUp {
        Army kind;
        bool harder, faster;
        SkillEffect effect;
    };
    // One row for each kind that grows stronger from its fourth attack on. Both numbers come from
    // skill row 1, and a samurai gets both; the bonus is applied again at each later attack.
    static constexpr WarmUp warmUps[] = {
        {Army::Gladiator, true, false, eff_gladiator_buff1}, {Army::AK47, true, false, eff_jiagongji},
        {Army::Samurai, true, true, eff_Samurai_buff2},      {Army::M16, false, true, eff_jiagongsu1},
        {Army::Minigun, false, true, eff_jiagongsu1},
    };
    for (const WarmUp& rule : warmUps) {
        if (rule.kind != ArmyEnum || !warmedUp()) continue;
        if (rule.harder) ChangeAttack(1);
        if (rule.faster) ChangeAttackSpeed(1);
        show(rule.effect);
    }
}

// Judged anew at each attack start, with both ends included: a musketeer at 20 or at 30 gets the
// bonus, and at 31 its damage is reset.
void BotSkill::bonusWithin(float nearest, float farthest) {
    const float distance = movement->distanceFromTarget;
    if (distance >= nearest && distance <= farthest) {
        ChangeAttack(0);
    } else {
        ResetAttack();
    }
}

// Attacks 1 and 2 use the reach of the row; from attack 3 on it is reset.
void BotSkill::reachForOpeningShots(int index) {
    if (AttackNum <= openingShots) {
        ChangeHitDis(index);
    } else {
        movement->ResetHitDis();
    }
}

// `SkillNum` restarts at 0 on a piercing shot, so shots 4, 8 and 12 pierce. The flag stays set
// until the next attack starts, and `sufferFirstSkill` reads it when a hit lands.
void BotSkill::pierceEveryFourthShot() {
    isPiercing = SkillNum == 4;
    if (isPiercing) SkillNum = 0;
}

// The first volley pierces and restarts the count, so the next ones are 4, 7 and 10.
void BotSkill::pierceEveryThirdVolley() {
    isPiercing = isFirstAttack || SkillNum == 3;
    if (isPiercing) SkillNum = 0;
}

// Shots 4 and 5 come fast, then 9 and 10, and so on.
void BotSkill::burstEveryFifthShot(float speedUp) {
    if (SkillNum == 1) References->ResetAttackSpeed();
    if (SkillNum != 4) return;
    // Starting from -1 and not 0 keeps the speed for one more shot: shot 5 brings the count to 0,
    // which changes nothing, and shot 6 brings it to 1, which resets the speed.
    SkillNum = -1;
    References->ChangeAttackSpeed(speedUp);
}

void BotSkill::flipForSkillShell() {
    ShowEff = rulesRandom().value() < 0.5f;
    if (ShowEff) ChangeAttack(0);
}

// The clip is chosen before it starts, so the one asked for now is first seen in the next attack.
void BotSkill::sweepingBlows(int index, SkillEffect effect) {
    // Asking one blow early matches the animation to the rule: the clip requested at blow 3 is
    // seen in blow 4, the first that `warmedUp` lets through to the penetration and the effect.
    if (AttackNum >= firstSweepingBlow && References->botAnimation) {
        References->botAnimation->setAttackId(sweepingAttackId);
    }
    if (!warmedUp()) return;
    ChangePenetration(index);
    show(effect, 0.5f);
}

void BotSkill::releaseSpeedSoon() {
    cancelInvoke("DelayRelease");
    invoke("DelayRelease", releaseSeconds, [this] { DelayRelease(); });
}

void BotSkill::DelayRelease() {
    BMovement->ResetMovementSpeed();
    hide(eff_jiasu1);
}

}  // namespace vexa
