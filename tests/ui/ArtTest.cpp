/*
 * Gathers the picture paths that the unit, chest and caption tables imply and checks that each one
 * loads as a sprite. A second pass starts from the resource folder instead and checks that each
 * SVG avoids a few elements and is not blank once rasterised. The first finds pictures that are
 * absent, the second those that exist but show nothing.
 */
#include <fmt/core.h>

#include <algorithm>

#include "data/records/ArmyRecord.h"
#include "data/records/LobbyRecords.h"
#include "data/records/Tables.h"
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"

namespace vexa {
namespace {

using ArtTest = EngineTest;

TEST_F(ArtTest, EveryPictureThatATableNamesExists) {
    std::vector<std::string> paths;
    for (const ArmyRecord& unit : loadTable<ArmyRecord>(tables::units)) {
        // The name ends in the skill's index, counted from 0: id 7 with two skills gives Skill/7_0
        // and Skill/7_1.
        for (std::size_t i = 0; i < unit.SkillInfo.size(); ++i) paths.push_back(fmt::format("Skill/{}_{}", unit.id, i));
    }
    for (const ClientBoxInfo& chest : loadTable<ClientBoxInfo>(tables::chests)) {
        paths.push_back(fmt::format("256assets/{}", chest.id));
        paths.push_back("ShopIcon/" + chest.rewardImg);
        for (const PropShowInfo& prop : chest.Props) paths.push_back(fmt::format("256assets/{}", prop.id));
    }
    for (const DiamondShowInfo& caption : loadTable<DiamondShowInfo>(tables::diamondCaptions)) {
        for (const std::string& badge : {caption.top, caption.down}) {
            // A caption may lack either badge, and an empty name would otherwise be looked up as
            // the bare folder.
            if (!badge.empty()) paths.push_back("ShopIcon/" + badge);
        }
    }
    for (const std::string& path : paths) EXPECT_TRUE(Sprite(path)) << path;
}

TEST_F(ArtTest, EveryPictureDrawsAndUsesNothingThatTheRasteriserDrops) {
    for (const std::string& file : resources::list("")) {
        if (!file.ends_with(".svg")) continue;
        const std::string text = resources::read(file);
        for (const char* element : {"<clipPath", "<filter", "<mask", "<use", "<text"}) {
            // The search strings have no closing bracket, so they also match elements with
            // attributes.
            EXPECT_EQ(text.find(element), text.npos) << file << " has " << element;
        }
        const SpritePixels pixels = Sprite(file.substr(0, file.rfind('.'))).rasterise(0.5f);
        // One byte above zero in any channel is enough, so only a wholly blank picture fails.
        EXPECT_TRUE(std::ranges::any_of(pixels.rgba, [](std::uint8_t value) { return value > 0; })) << file;
    }
}

}  // namespace
}  // namespace vexa
