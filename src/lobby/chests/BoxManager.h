// The chest table, the player's chest slots and the chests of the purchase under way, with their arithmetic.
// Times are milliseconds on the server's clock, never the device's.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "data/records/LobbyRecords.h"
#include "engine/scene/Component.h"
#include "lobby/chests/BoxInfo.h"
#include "net/protocol/LobbyRecords.h"

namespace vexa {

class BoxManager : public Component {
public:
    std::vector<ClientBoxInfo> boxsInfos;
    /// The chests bought in the shop, and the one whose contents the next reply brings.
    std::vector<BoxInfo> boxInfos;
    int boxIndex = 0;

    /// Called by the table loader, before this component's creation step.
    void InitBoxInfoJson(std::string_view json);
    /// An empty record for an unknown kind.
    const ClientBoxInfo& GetClientBoxInfo(int id) const;

    void setBoxInfoList(std::vector<pb::PlayerTreasureInfo> list) { treasureInfos = std::move(list); }
    const std::vector<pb::PlayerTreasureInfo>& getBoxInfoList() const { return treasureInfos; }

    static bool CanOpen(std::int64_t endTime);
    /// The time left; negative once the end has passed.
    static std::int64_t getBoxOpenTime(std::int64_t endTime);
    /// The share of the unlocking that is still to go.
    static float BoxProgress(const pb::PlayerTreasureInfo& info);
    /// The price of opening at once, which falls by tenths as the chest unlocks.
    int GetOpenBoxDiamond(const pb::PlayerTreasureInfo& info) const;

private:
    std::vector<pb::PlayerTreasureInfo> treasureInfos;
};

}  // namespace vexa
