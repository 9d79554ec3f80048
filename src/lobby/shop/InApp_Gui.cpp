#include "lobby/shop/InApp_Gui.h"

#include "data/records/JsonReader.h"
#include "engine/scene/ComponentType.h"

namespace vexa {

VEXA_COMPONENT(InApp_Gui);

void InApp_Gui::InitDiamondShowJson(std::string_view json) {
    DiamondShowInfos = fromJson<std::vector<DiamondShowInfo>>(json);
}

}  // namespace vexa
