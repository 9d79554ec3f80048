// The troop info panel of the set-up screen: the values of the unit kind that is chosen for placement.
#pragma once

#include "engine/scene/Component.h"

namespace vexa {

class ArmyInspector;
class Text;

class InfoPanel_Manager : public Component {
public:
    Ref<Text> troopInfo_Txt, troopHealth_Txt, troopDamage_Txt, troopAttackSpeed_Txt, troopMovementSpeed_Txt;
    Ref<Text> troopHitDistance_Txt, troopPenetration_Txt;

    /// A locked card, of level 0, shows the values of level 1.
    void show(const ArmyInspector& kind, int level);
};

}  // namespace vexa
