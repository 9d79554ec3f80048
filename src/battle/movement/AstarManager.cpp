/*
 * Reads the serialized graphs once on creation and hands the chosen one to the path system.
 */
#include "battle/movement/AstarManager.h"

#include "engine/core/Resources.h"
#include "engine/nav/PathGraph.h"
#include "engine/scene/ComponentType.h"

namespace vexa {

VEXA_COMPONENT(AstarManager);

void AstarManager::onCreate() {
    for (const std::string battlefield : {"Forest", "Icy", "Island", "Volcano", "Arena"}) {
        ADates.push_back(resources::read("ADate/" + battlefield + ".bytes"));
    }
}

void AstarManager::loadGraph(LevelDesign battlefield) const {
    // Forest maps to index 0; a value outside the five battlefields makes at() throw.
    loadPathGraph(ADates.at(std::size_t(battlefield) - std::size_t(LevelDesign::Forest)));
}

}  // namespace vexa
