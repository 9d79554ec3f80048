/*
 * Shows copies held against copies needed, and reports whether they suffice.
 */
#include "setup/cards/CardProgress.h"

#include <fmt/core.h>

#include <algorithm>

#include "data/ArmyInspector.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace vexa {

bool showCopies(const ArmyInspector& card, Image& bar, Text& caption) {
    const int level = card.LoadStatsLvL();
    if (!card.hasLevel(level + 1)) {
        bar.fillAmount = 1;
        caption.text = "Max";
        return false;
    }
    // The index equal to the level is the next level's entry: level 3 reads entry 3.
    const int copies = card.LoadStatsCount(), needed = card.StatsValuesLvL[level].exp;
    // A need of 0 fills the bar without a division.
    bar.fillAmount = needed > 0 ? std::clamp(float(copies) / float(needed), 0.0f, 1.0f) : 1;
    caption.text = fmt::format("{}/{}", copies, needed);
    return copies >= needed;
}

}  // namespace vexa
