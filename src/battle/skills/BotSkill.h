// The rules that make the kinds of unit differ beyond their stats. They run at fixed moments of a unit's life and take
// their numbers from its skill rows. Each moment has its own source file: BotSkillAttack, BotSkillHits,
// BotSkillContacts.
#pragma once

#include <span>
#include <vector>

#include "battle/skills/SkillEffect.h"
#include "engine/physics/Collider.h"

namespace vexa {

class AllReferencesManager;
class BotAttack;
class BotMovement;
class SkillEffectManager;
enum class Army;
struct SkillInfo;

class BotSkill : public Component, public TriggerListener {
public:
    /// Whether `target` has that skill row and the card level that opens it, and this unit's `ShowEff` is set.
    bool CanSkill(const BotSkill& target, int index) const;
    /// The same about this unit.
    bool CanSkill(int index) const { return CanSkill(*this, index); }
    void AttackStart();

    Army ArmyEnum{};  // Set by the unit's template.
    bool isPiercing = false;
};

}  // namespace vexa
