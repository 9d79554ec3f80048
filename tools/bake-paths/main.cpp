// Bakes "ADate/<scene>.bytes", the path graph of each battlefield that "settings/paths" lists.
#include "engine/core/Files.h"
#include "engine/core/Program.h"
#include "engine/core/Resources.h"
#include "engine/nav/PathGraphBaker.h"

namespace vexa {
namespace {

// One walkable field serves all the listed scenes.
struct PathSettings {
    WalkableField field;
    std::vector<std::string> scenes;
    VEXA_FIELDS(PathSettings, field, scenes);
};

void bakeAll() {
    const auto settings = resources::document("settings/paths").as<PathSettings>();
    for (const std::string& scene : settings.scenes) {
        // The graph is made from the shared field and the scene's solids, so it has to be baked
        // again when either changes.
        const std::string bytes = bakePathGraph(settings.field, readSolids(resources::document(scene)));
        // A scene called Forest goes to ADate/Forest.bytes in the baked folder. Each file is
        // written before the next scene is baked.
        writeFile(resources::bakedFolder() + "/ADate/" + scene + ".bytes", bytes);
    }
}

}  // namespace
}  // namespace vexa

int main(int argc, char** argv) {
    // With an argument the tool prints its usage and bakes nothing.
    if (argc > 1)
        return vexa::printUsage("vexa-bake-paths\nBakes the path graph of each battlefield. The build runs it.",
                                argv[1]);
    return vexa::runProgram("vexa-bake-paths", [] {
        vexa::bakeAll();
        return 0;
    });
}
