#include "lobby/chests/BoxManager.h"

#include "data/records/JsonReader.h"
#include "engine/scene/ComponentType.h"

namespace vexa {

VEXA_COMPONENT(BoxManager);

void BoxManager::InitBoxInfoJson(std::string_view json) {
    boxsInfos = fromJson<std::vector<ClientBoxInfo>>(json);
}

}  // namespace vexa
