// The guide through a new player's first set-up. Its hooks do nothing unless it runs.
#pragma once

#include "engine/scene/Component.h"

namespace vexa {

enum class Army;

class GameGuideManager : public Component {
public:
    bool isGuideShow = false;
    int num = 0;

    void RefreshPanel() {}
    void RightImgBtn() {}
    void unitChosen(Army) {}
    void armyCleared() {}
    void cavalryTabChosen() {}
    void GuidePanelOver() {}
};

}  // namespace vexa
