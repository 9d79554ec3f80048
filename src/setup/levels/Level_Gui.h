// The level select screen.
#pragma once

#include "ui/hub/BaseManager.h"

namespace vexa {

class Level_Gui : public BaseManager {
public:
    void refreshChapterStars() {}
};

}  // namespace vexa
