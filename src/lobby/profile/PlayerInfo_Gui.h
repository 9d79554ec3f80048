// A player's profile.
#pragma once

#include <vector>

#include "net/protocol/Forward.h"
#include "ui/hub/BaseManager.h"

namespace vexa {

class PlayerInfo_Gui : public BaseManager {
public:
    void refreshPlayerInfo(const pb::GetPlayerInfoResp&, bool) {}
};

}  // namespace vexa
