// Bakes each block of each file under sounds/: the block "sounds/battle.Sword" becomes sounds/battle.Sword.wav.
#include <filesystem>

#include "engine/core/Files.h"
#include "engine/core/Program.h"
#include "engine/core/Resources.h"
#include "synth/Sound.h"

namespace vexa {
namespace {

// The path names a block, not a file: "sounds/battle.Sword".
void bake(const std::string& path) {
    const std::string bytes = resources::document(path).as<synth::Sound>().render().encode();
    writeFile(resources::bakedFolder() + "/" + path + ".wav", bytes);
}

void bakeAll() {
    // The old output goes first, so that a renamed or deleted block leaves no stale sound behind.
    std::filesystem::remove_all(std::filesystem::path(resources::bakedFolder()) / "sounds");
    for (const std::string& file : resources::list("sounds/")) {
        if (!file.ends_with(".vx")) continue;
        const Node blocks = parseNodes(resources::read(file), file);
        for (const Node& block : blocks.children) {
            // Assigned entries are not baked. The cut keeps the dot: "sounds/battle.vx" gives
            // "sounds/battle.", and the key "Sword" completes the path.
            if (!block.assigned) bake(file.substr(0, file.rfind('.') + 1) + block.key);
        }
    }
}

}  // namespace
}  // namespace vexa

int main(int argc, char** argv) {
    // The tool takes no arguments, so a given one leads to the usage text and nothing is baked.
    if (argc > 1) return vexa::printUsage("vexa-bake-sounds\nSynthesises every sound. The build runs it.", argv[1]);
    return vexa::runProgram("vexa-bake-sounds", [] {
        vexa::bakeAll();
        return 0;
    });
}
