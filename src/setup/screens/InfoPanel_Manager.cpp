/*
 * Writes a unit kind's final stats at the given level into the panel's texts, one for each value.
 */
#include "setup/screens/InfoPanel_Manager.h"

#include <fmt/core.h>

#include <algorithm>

#include "data/ArmyInspector.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Text.h"

namespace vexa {

VEXA_COMPONENT(InfoPanel_Manager, troopInfo_Txt, troopHealth_Txt, troopDamage_Txt, troopAttackSpeed_Txt,
               troopMovementSpeed_Txt, troopHitDistance_Txt, troopPenetration_Txt);

void InfoPanel_Manager::show(const ArmyInspector& kind, int level) {
    // Level 0 is raised to 1 for the stats alone. The info line below still gets the level as
    // passed, so a locked card's 0 reaches troopInfoAt.
    const StatsFinal stats = kind.ReturnFinalStats(std::max(level, 1));
    troopInfo_Txt->text = kind.troopInfoAt(level);
    troopHealth_Txt->text = statText(stats.healthFinal);
    troopDamage_Txt->text = statText(stats.damageFinal);
    troopAttackSpeed_Txt->text = statText(stats.attackSpeedFinal);
    troopMovementSpeed_Txt->text = statText(stats.movementSpeedFinal);
    troopHitDistance_Txt->text = fmt::format("{}", stats.hitDistance);
    troopPenetration_Txt->text = std::to_string(stats.penetration);
}

}  // namespace vexa
