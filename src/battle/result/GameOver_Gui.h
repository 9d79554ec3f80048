// The result screen.
#pragma once

#include "ui/hub/BaseManager.h"

namespace vexa {

enum class BattleResult;

class GameOver_Gui : public BaseManager {
public:
    Ref<GameObject> thisRect, resultsRect;

    void SetGameOver(BattleResult) {}
};

}  // namespace vexa
