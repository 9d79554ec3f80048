/*
 * Checks the control itself, then every canvas group from its own object up to the root, where one
 * enabled group that is not interactable is enough to forbid use.
 */
#include "engine/ui/controls/Selectable.h"

#include "engine/ui/CanvasGroup.h"

namespace vexa {

bool Selectable::usable() const {
    if (!interactable || !running()) return false;
    for (const GameObject* above = &object(); above; above = above->parent()) {
        const auto* group = above->get<CanvasGroup>();
        if (group && group->enabled() && !group->interactable) return false;
    }
    return true;
}

}  // namespace vexa
