// The banner that celebrates a card's upgrade, with its values before (L) and after (R).
#pragma once

#include "engine/scene/Component.h"

namespace vexa {

class ArmyInspector;
class CardPortrait;
class Text;

class Flag_Gui : public Component {
public:
    Ref<CardPortrait> HeadImg;
    Ref<Text> Lv_L, Lv_R, Att_L, Att_R, Life_L, Life_R, Speed_L, Speed_R;

    /// For a card that has just reached its present level.
    void show(const ArmyInspector& card) const;
};

}  // namespace vexa
