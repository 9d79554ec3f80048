// The shop.
#pragma once

#include <string_view>
#include <vector>

#include "data/records/LobbyRecords.h"
#include "ui/hub/BaseManager.h"

namespace vexa {

class Text;

enum class ShopTab { None = 0, Diamonds = 1, Coins = 2, Milestones = 6, Celebration = 7 };

class InApp_Gui : public BaseManager {
public:
    Ref<Text> consumables_Txt;
    Ref<GameObject> MessagePanel;
    std::vector<DiamondShowInfo> DiamondShowInfos;
    /// The tab that the next rebuild selects.
    ShopTab CurrcyTab = ShopTab::None;

    /// Called by the table loader, before this component's creation step.
    void InitDiamondShowJson(std::string_view json);
    void RefeshUI() {}
};

}  // namespace vexa
