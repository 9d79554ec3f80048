#include "lobby/shop/InAppManager.h"

#include "engine/scene/ComponentType.h"

namespace vexa {

VEXA_COMPONENT(InAppManager);

void InAppManager::onStart() {}

void InAppManager::Purchase(const pb::MallInfo&, Currency) {}

}  // namespace vexa
