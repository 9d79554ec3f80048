// Bakes each block of each file under sounds/: the block "sounds/battle.Sword" becomes sounds/battle.Sword.wav.
#include <fmt/core.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Error.h"
#include "engine/core/Resources.h"
#include "synth/Sound.h"

namespace vexa {
namespace {

void bake(const std::string& path) {
    const std::filesystem::path target = std::filesystem::path(resources::bakedFolder()) / (path + ".wav");
    const std::string bytes = resources::document(path).as<synth::Sound>().render().encode();
    std::filesystem::create_directories(target.parent_path());
    std::ofstream file(target, std::ios::binary);
    if (!(file << bytes).flush()) throw Error("cannot write " + target.string());
}

void bakeAll() {
    std::filesystem::remove_all(std::filesystem::path(resources::bakedFolder()) / "sounds");
    for (const std::string& file : resources::list("sounds/")) {
        if (!file.ends_with(".vx")) continue;
        const Node blocks = parseNodes(resources::read(file), file);
        for (const Node& block : blocks.children) {
            if (!block.assigned) bake(file.substr(0, file.rfind('.') + 1) + block.key);
        }
    }
}

}  // namespace
}  // namespace vexa

int main() {
    try {
        vexa::bakeAll();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
