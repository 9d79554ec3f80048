// The rules that run when a unit is hit or killed: its own defences, and what the attacker's skills do to it.
#include "battle/movement/BasicMovement.h"
#include "battle/skills/BotSkill.h"
#include "battle/skills/SkillEffectManager.h"
#include "battle/unit/AllReferencesManager.h"
#include "battle/unit/BotMovement.h"
#include "data/records/ArmyRecord.h"
#include "engine/core/Random.h"

namespace vexa {
namespace {

// Ratios run opposite to health: 100 full with 40 left gives 2.5, so above 2 means less than half
// is left.
constexpr float halfHealth = 2;  // As a wound ratio.
constexpr float throughShield = 0.7f;
constexpr float reflectedShare = 0.7f;
constexpr float dodgeChance = 0.5f;
constexpr float executionShare = 0.4f;
constexpr float rootSeconds = 3;
constexpr int burnTicks = 30;
constexpr float burnTickSeconds = 0.1f;
constexpr float effectsOutliveDeathBy = 0.5f;

bool castsFire(Army kind) {
    return kind == Army::Mage || kind == Army::MageTower;
}

bool cannotBeDodged(Army kind) {
    return kind == Army::Trebuchet || kind == Army::Catapult || kind == Army::Kamikaze || kind == Army::FireDragon;
}

}  // namespace

using enum SkillEffect;

// The unit's own defence comes first and the attacker's skills second, and the result is the
// damage that remains. Without an attacking unit behind the hit, only the defence applies. The
// count goes up first, so that `ownRuleOnHit` sees 1 on the first hit, which a `Man` with the
// skill takes without loss.
float BotSkill::ReceiveDamage(float damage, GameObject* fromobj, bool isArrow) {
    ++DamageNum;
    if (CanSkill(0)) damage = ownRuleOnHit(damage, isArrow);

    const BotSkill* attacker = fromobj ? fromobj->get<BotSkill>() : nullptr;
    if (!attacker) return damage;

    if (ArmyEnum == Army::Ninja && CanSkill(0)) {
        // Returns before the attacker's skills are looked at. A dodged blow does not return here:
        // its damage is 0, but the skills below still run.
        if (cannotBeDodged(attacker->ArmyEnum)) return damage;
        if (rulesRandom().value() < dodgeChance) {
            damage = 0;
            show(Eff_Ninjaskill, 1.5f);
        }
    }
    // Must stay ahead of `sufferFirstSkill`, which would set the dragon on fire even though the
    // blow itself does nothing.
    if (ArmyEnum == Army::FireDragon && CanSkill(0) && castsFire(attacker->ArmyEnum)) return 0;

    if (CanSkill(*attacker, 0)) sufferFirstSkill(*attacker);
    if (!CanSkill(*attacker, 1)) return damage;
    sufferSecondSkill(*attacker);
    if (ArmyEnum == Army::Guardian) {
        // `damage` is what the shield let through: a melee blow of 100 against a raised shield is
        // 70 here, and 49 goes back.
        attacker->movement->FromReceiveDamage(reflectedShare * damage, &object());
        show(eff_fantan1, 1);
    }
    return damage;
}

// `health` is the full amount and `m_health` the current one. The zero case avoids a division by
// zero, and its result of 0 fails each test for being above `halfHealth`.
float BotSkill::woundRatio() const {
    return movement->m_health == 0 ? 0 : movement->health / movement->m_health;
}

float BotSkill::ownRuleOnHit(float damage, bool isArrow) {
    const float wounds = woundRatio();
    switch (ArmyEnum) {
        case Army::Man: return DamageNum == 1 ? 0 : damage;
        case Army::ShieldMan: return wounds > halfHealth ? raiseShield(damage, isArrow, eff_dunpai1) : damage;
        case Army::Guardian: return wounds > halfHealth ? raiseShield(damage, isArrow, eff_dunpai2) : damage;
        case Army::Berseker:
            if (wounds > halfHealth) {
                ChangeAttack(0);
                ChangeAttackSpeed(0);
                ChangeMovementSpeed(0);
                show(eff_berserker_buff1);
            }
            return damage;
        case Army::Gladiator:
            // Here a low ratio means good health, so the 0 of a unit without health has to be
            // excluded. A ratio of exactly 2 counts as neither healthy here nor wounded in the
            // other cases.
            if (wounds != 0 && wounds < halfHealth) {
                ChangeMovementSpeed(0);
                show(eff_jiasu2);
            } else {
                hide(eff_jiasu2);
            }
            return damage;
        default: return damage;
    }
}

// The speed changes for any hit, but only arrows are stopped whole and show the effect; other
// blows keep 70 percent of their damage.
float BotSkill::raiseShield(float damage, bool isArrow, SkillEffect effect) {
    ChangeMovementSpeed(0);
    if (!isArrow) return damage * throughShield;
    show(effect, 2);
    return 0;
}

void BotSkill::sufferFirstSkill(const BotSkill& attacker) {
    switch (attacker.ArmyEnum) {
        case Army::Giant: return References->ChangeAttackSpeed(attacker.row(0).attackspeed);
        case Army::Hwacha:
        case Army::OrganGun:
            if (attacker.isPiercing) root();
            return;
        case Army::Wolf: BMovement->AddMovementSpeed(attacker.row(0).movespeed); return show(eff_jiansu1);
        case Army::Mage:
        case Army::MageTower: return ignite(attacker, attacker.movement->isPlayer, 0);
        default: return;
    }
}

void BotSkill::sufferSecondSkill(const BotSkill& attacker) {
    switch (attacker.ArmyEnum) {
        case Army::Hwacha: return AddDamagePercentage(attacker.row(1).attack);
        case Army::Wolf: return References->ChangeAttackSpeed(attacker.row(1).attackspeed);
        case Army::Kamikaze: return ignite(attacker, true, 1);
        case Army::Ninja:
        case Army::AxeMan:
            // Current over full health, the inverse of `woundRatio`: a unit with 35 of 100 left is
            // struck, one with 45 is spared.
            if (movement->m_health / movement->health > executionShare) return;
            if (ArmyEnum == Army::FireDragon && CanSkill(0)) return;
            show(eff_zhansha1, 2);
            return movement->AddHealth(attacker.row(1).health);
        default: return;
    }
}

void BotSkill::root() {
    BMovement->setRunSpeed(0);
    show(eff_xuanyun1, rootSeconds);
    // A second root restarts the wait: hit at 0 and at 2 seconds, the unit moves again at 5.
    // Without this, the first call would free it at 3.
    cancelInvoke("DelayRoot");
    invoke("DelayRoot", rootSeconds, [this] { DelayRoot(); });
}

void BotSkill::DelayRoot() {
    BMovement->ResetMovementSpeed();
}

void BotSkill::ignite(const BotSkill& source, bool blueFlames, int index) {
    start("Dot", Dot(object(), source, blueFlames, index));
}

Sequence BotSkill::Dot(Ref<GameObject> effPosition, Ref<const BotSkill> Skill, bool isPlayer, int SkillIndex) {
    if (SkillEffectManager* effects = AllReferencesManager::SKILL_EFFECT_MANAGER) {
        effects->play(*effPosition, isPlayer ? dianran_blue : dianran_red, burnTicks * burnTickSeconds);
    }
    DotHeart = Skill->row(SkillIndex).health;
    // Both numbers are negative. A row of -60 gives ticks of -2, thirty of them over 3 seconds. If
    // a second burn starts after 15 ticks, the amount returns to -60 and both take 2 per tick, so
    // it is used up in about 1.5 seconds and the unit loses about 90 in all. A row of 0 or more
    // skips the loop.
    const float tick = DotHeart / burnTicks;
    // Less than half a tick is only what rounding left over.
    while (DotHeart < 0 && DotHeart < tick / 2) {
        ChangeOneDot(tick);
        DotHeart -= tick;
        co_await seconds(burnTickSeconds);
    }
    // Also ends another burn that is still waiting, as its loop tests the shared amount when it
    // resumes. Clearing it in `onDisable` works the same way.
    DotHeart = 0;
}

// Turns the negative tick into positive damage and names the unit itself as the source, not the
// one that lit the fire.
void BotSkill::ChangeOneDot(float health) {
    movement->FromReceiveDamage(-health, &object());
}

// Runs on the victim, while the healing is called on the killer and so uses the killer's row and
// shows on the killer. A killer that has died meanwhile gets nothing.
void BotSkill::DieAction(GameObject* fromObj) {
    ResetAttack();
    invoke("lateDie", effectsOutliveDeathBy, [this] { lateDie(); });

    BotSkill* killer = fromObj ? fromObj->get<BotSkill>() : nullptr;
    if (!killer || killer->movement->isDead) return;
    if (killer->ArmyEnum == Army::Camel && CanSkill(*killer, 0)) killer->healOnKill(0);
    if (killer->ArmyEnum == Army::Rhino && CanSkill(*killer, 1)) killer->healOnKill(1);
}

void BotSkill::healOnKill(int index) {
    show(jiaxue, 1);
    ChangeHealth(index);
}

}  // namespace vexa
