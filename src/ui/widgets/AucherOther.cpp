/*
 * Adds CorrectionVector3 to AutherObj's local position on each update, overwriting other moves;
 * AutherObj must be set.
 */
#include "ui/widgets/AucherOther.h"

#include "engine/scene/ComponentType.h"

namespace vexa {

VEXA_COMPONENT(AucherOther, AutherObj, CorrectionVector3);

void AucherOther::onUpdate() {
    object().setLocalPosition(AutherObj->localPosition() + CorrectionVector3);
}

}  // namespace vexa
