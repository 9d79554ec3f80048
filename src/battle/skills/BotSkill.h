// The rules that make the kinds of unit differ beyond their stats. They run at fixed moments of a unit's life and take
// their numbers from its skill rows. The sources follow the moments: BotSkillAttacks, BotSkillHits, BotSkillContacts.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "battle/skills/SkillEffect.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"

namespace vexa {

class AllReferencesManager;
class BasicMovement;
class BotAttack;
class BotInfo;
class BotMovement;
enum class Army;
struct SkillInfo;

class BotSkill : public Component, public TriggerListener {
public:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    /// Whether `target` has that skill row and the card level that opens it, and this unit's `ShowEff` is set.
    bool CanSkill(const BotSkill& target, int index) const { return ShowEff && target.unlocked(index); }
    bool CanSkill(int index) const { return CanSkill(*this, index); }
    /// Raised by every attack clip.
    void AttackStart();
    /// Burns this unit by the `health` of that row of `Skill`. Burns share one amount: a second one fills it up again,
    /// and both then draw from it.
    Sequence Dot(Ref<GameObject> effPosition, Ref<const BotSkill> Skill, bool isPlayer, int SkillIndex);

    /// Drops what a pooled unit otherwise carries from one use to the next.
    void forgetEarlierBattles();
    /// Counts the allies that it touches now, as if it had just been placed among them.
    void joinFormation(std::span<BotInfo* const> allies);

    Army ArmyEnum{};  // Set by the unit's template.

    const std::vector<SkillInfo>* skillInfos = nullptr;
    int AttackNum = 0;  // Attacks started and hits taken since it was placed.
    int DamageNum = 0;
    int SkillNum = 0;        // The place in a cycle of attacks.
    bool isDownArmy = true;  // In the set-up, not in a battle.
    float DotHeart = 0;      // The health that a burn has yet to take, as a negative number.
    bool ShowEff = true;     // A cannon's lost coin flip clears it, which closes every gate that the cannon tests.
    bool isPiercing = false;
    bool isFirstAttack = true;  // Until the end of its first attack start.
    /// The names of all the allies of its kind that this object ever touched in a set-up.
    std::vector<std::string> SpearManClusterSkillList, GuardSkillList, SamuraiClusterSkillList, SpartanSkillList;

private:
    // BotSkill.cpp
    bool unlocked(int index) const;
    const SkillInfo& row(int index) const;
    void GameBeginAction();
    void FindMoveMentAction(float FromDistance);
    void show(SkillEffect effect, float duration = 0);
    void hide(SkillEffect effect);
    void lateDie();
    // These take their number from a skill row.
    void ChangeAttack(int index);
    void AddDamagePercentage(int index);
    void ChangeBaseAttack(int num, int index);
    void ChangeBaseHealth(int num, int index);
    void ChangeHealth(int index);
    void ChangePenetration(int index);
    void ChangeMovementSpeed(int index);
    void ChangeAttackSpeed(int index);
    void ChangeHitDis(int index);
    void AddDamagePercentage(float add);
    void ResetAttack();
    void ResetPenetration();

    // BotSkillAttacks.cpp
    void firstSkillOnAttack();
    void secondSkillOnAttack();
    void bonusWithin(float nearest, float farthest);
    void reachForOpeningShots(int index);
    void pierceEveryFourthShot();
    void pierceEveryThirdVolley();
    void burstEveryFifthShot(float speedUp);
    void flipForSkillShell();
    void sweepingBlows(int index, SkillEffect effect);
    void releaseSpeedSoon();
    void DelayRelease();
    bool warmedUp() const { return AttackNum >= 4; }

    // BotSkillHits.cpp
    float ReceiveDamage(float damage, GameObject* fromobj, bool isArrow);
    float ownRuleOnHit(float damage, bool isArrow);
    float raiseShield(float damage, bool isArrow, SkillEffect effect);
    void sufferFirstSkill(const BotSkill& attacker);
    void sufferSecondSkill(const BotSkill& attacker);
    void root();
    void DelayRoot();
    void ignite(const BotSkill& source, bool blueFlames, int index);
    void ChangeOneDot(float health);
    void DieAction(GameObject* fromObj);
    void healOnKill(int index);
    /// Full health over current health; 0 without any.
    float woundRatio() const;

    // BotSkillContacts.cpp
    BotSkill* unitBehind(const Collider& other) const;
    bool isAlly(const BotSkill& other) const { return other.object().layer() == object().layer(); }
    void countInFormation(const BotSkill& ally);
    void meetEnemy(BotSkill& enemy);

    Ref<AllReferencesManager> References;
    Ref<BotMovement> movement;
    Ref<BotAttack> attack;
    Ref<BasicMovement> BMovement;
};

}  // namespace vexa
