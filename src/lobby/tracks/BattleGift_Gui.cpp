#include "lobby/tracks/BattleGift_Gui.h"

#include "data/records/JsonReader.h"
#include "engine/scene/ComponentType.h"

namespace vexa {

VEXA_COMPONENT(BattleGift_Gui);

void BattleGift_Gui::InitRankRewardJson(std::string_view json) {
    GiftInfos = fromJson<std::vector<BattleGiftInfo>>(json);
}

}  // namespace vexa
