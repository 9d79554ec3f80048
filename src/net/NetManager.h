// The game-server client.
#pragma once

#include "engine/scene/Component.h"

namespace vexa {

class NetManager : public Component {
public:
    static inline bool isLogin = false, isNew = false;
    void getPlayerMissionRewardsReq(int) {}
};

}  // namespace vexa
