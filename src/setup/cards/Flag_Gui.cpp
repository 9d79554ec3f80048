/*
 * Writes a card's values on both sides of its last upgrade, taking the stored level as the one
 * after it, so the store must be updated first.
 */
#include "setup/cards/Flag_Gui.h"

#include "data/ArmyInspector.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Text.h"
#include "setup/cards/CardPortrait.h"

namespace vexa {

VEXA_COMPONENT(Flag_Gui, HeadImg, Lv_L, Lv_R, Att_L, Att_R, Life_L, Life_R, Speed_L, Speed_R);

void Flag_Gui::show(const ArmyInspector& card) const {
    const int level = std::max(card.LoadStatsLvL(), 1);
    // Level 1 has no level before it, so the left side shows Lv0 and default stats.
    const StatsFinal before = level > 1 ? card.ReturnFinalStats(level - 1) : StatsFinal{};
    const StatsFinal after = card.ReturnFinalStats(level);
    HeadImg->show(card);
    Lv_L->text = "Lv" + std::to_string(level - 1);
    Lv_R->text = "Lv" + std::to_string(level);
    Att_L->text = statText(before.damageFinal);
    Att_R->text = statText(after.damageFinal);
    Life_L->text = statText(before.healthFinal);
    Life_R->text = statText(after.healthFinal);
    Speed_L->text = statText(before.attackSpeedFinal);
    Speed_R->text = statText(after.attackSpeedFinal);
}

}  // namespace vexa
