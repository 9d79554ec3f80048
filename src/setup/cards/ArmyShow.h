// The turning showcase of one unit kind on the card screen. Its object is named after the kind, and gets the
// children "Level1" to "Level3" when it is first shown: the unit's figure in each band, sized to fill the picture.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace vexa {

class ArmyShow : public Component {
public:
    std::vector<Ref<GameObject>> levelObj;

    void onCreate() override;
    void onEnable() override;
    void onUpdate() override;

    /// Shows this object, with the figure for card levels below 5, from 5 to 9, or 10.
    void showLevel(int cardLevel);

private:
    int band_ = 0;
};

}  // namespace vexa
