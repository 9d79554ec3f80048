// The result screen.
#pragma once

#include <vector>

#include "net/protocol/Forward.h"
#include "ui/hub/BaseManager.h"

namespace vexa {

enum class BattleResult;

class GameOver_Gui : public BaseManager {
public:
    Ref<GameObject> thisRect, resultsRect;

    void SetGameOver(BattleResult) {}
    void ReflashReward(const std::vector<pb::Prop>&) {}
    void ReflashRecard(const std::vector<int>&) {}
    void OpenTrophies(int) {}
};

}  // namespace vexa
