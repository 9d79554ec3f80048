// The chest table and the player's chests.
#pragma once

#include <vector>

#include <string_view>
#include <vector>
#include "net/protocol/Forward.h"

#include "data/records/LobbyRecords.h"
#include "engine/scene/Component.h"

namespace vexa {

class BoxManager : public Component {
public:
    std::vector<ClientBoxInfo> boxsInfos;

    /// Called by the table loader, before this component's creation step.
    void InitBoxInfoJson(std::string_view json);
    void setBoxInfoList(const std::vector<pb::PlayerTreasureInfo>&) {}
};

}  // namespace vexa
