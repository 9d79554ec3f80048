/*
 * Picks three sprites from a card's type and picture; show leaves the tint as ChangeColor set it.
 */
#include "setup/cards/CardPortrait.h"

#include "data/ArmyInspector.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Image.h"
#include "ui/widgets/Bindings.h"

namespace vexa {

VEXA_COMPONENT(CardPortrait, Ground, ArmyImg, kuang);

void CardPortrait::show(const ArmyInspector& card) const {
    // Type 2 takes ground frame 3 but the frame sprite typeA2.
    Ground->setSprite(qualityFrame(card.type + 1));
    ArmyImg->setSprite(card.SP);
    kuang->setSprite("ExpText/typeA" + std::to_string(card.type));
}

void CardPortrait::ChangeColor(Color color) const {
    Ground->color = ArmyImg->color = kuang->color = color;
}

}  // namespace vexa
