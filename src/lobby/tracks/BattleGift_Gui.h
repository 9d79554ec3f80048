// The rank-reward track.
#pragma once

#include <string_view>
#include <vector>

#include "data/records/LobbyRecords.h"
#include "ui/hub/BaseManager.h"

namespace vexa {

class BattleGift_Gui : public BaseManager {
public:
    std::vector<BattleGiftInfo> GiftInfos;

    /// Called by the table loader, before this component's creation step.
    void InitRankRewardJson(std::string_view json);
};

}  // namespace vexa
