// The unit card screen.
#pragma once

#include "ui/hub/BaseManager.h"

namespace vexa {

class ArmyInspector;
class Text;

class UpgradeStatsValues_Gui : public BaseManager {
public:
    Ref<Text> consumables_Txt;
    void init() {}
    void refeshLevel() {}
    void ReflashLevelUP(const ArmyInspector&) {}
    void ReflashPlane() {}
};

}  // namespace vexa
