// Bakes "ADate/<scene>.bytes", the path graph of each battlefield that "settings/paths" lists.
#include <fmt/core.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Error.h"
#include "engine/core/Resources.h"
#include "engine/nav/PathGraphBaker.h"

namespace vexa {
namespace {

struct PathSettings {
    WalkableField field;
    std::vector<std::string> scenes;
    VEXA_FIELDS(PathSettings, field, scenes);
};

void bakeAll() {
    const auto settings = resources::document("settings/paths").as<PathSettings>();
    const std::filesystem::path folder = resources::bakedFolder() + "/ADate";
    std::filesystem::create_directories(folder);
    for (const std::string& scene : settings.scenes) {
        const std::filesystem::path target = folder / (scene + ".bytes");
        const std::string bytes = bakePathGraph(settings.field, readSolids(resources::document(scene)));
        if (!(std::ofstream(target, std::ios::binary) << bytes << std::flush))
            throw Error("cannot write " + target.string());
    }
}

}  // namespace
}  // namespace vexa

int main() {
    try {
        vexa::bakeAll();
    } catch (const std::exception& error) {
        fmt::print(stderr, "vexa-bake-paths: {}\n", error.what());
        return 1;
    }
}
