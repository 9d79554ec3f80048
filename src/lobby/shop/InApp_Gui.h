// The shop.
#pragma once

#include <string_view>
#include <vector>

#include "data/records/LobbyRecords.h"
#include "ui/hub/BaseManager.h"

namespace vexa {

class Text;

class InApp_Gui : public BaseManager {
public:
    Ref<Text> consumables_Txt;
    Ref<GameObject> MessagePanel;
    std::vector<DiamondShowInfo> DiamondShowInfos;

    /// Called by the table loader, before this component's creation step.
    void InitDiamondShowJson(std::string_view json);
    void RefeshUI() {}
};

}  // namespace vexa
