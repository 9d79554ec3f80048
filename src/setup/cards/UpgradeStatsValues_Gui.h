// The unit card screen.
#pragma once

#include "ui/hub/BaseManager.h"

namespace vexa {

class Text;

class UpgradeStatsValues_Gui : public BaseManager {
public:
    Ref<Text> consumables_Txt;
};

}  // namespace vexa
