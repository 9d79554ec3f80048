// Landscapes and particle pictures are only read when first drawn, so a mistake in one would show only to a player.
#include "engine/landscape/BakedLandscape.h"
#include "engine/landscape/Landscape.h"
#include "engine/render/ParticleSystem.h"
#include "support/EngineTest.h"

namespace vexa {
namespace {

class EnvironmentContentTest : public EngineTest {
protected:
    static void expectPicturesExist(const GameObject& root) {
        for (const ParticleSystem* system : root.getAllInChildren<ParticleSystem>()) {
            for (const Emitter& emitter : system->effect->emitters)
                EXPECT_TRUE(resources::exists(emitter.picture + ".svg")) << emitter.picture;
        }
    }
};

TEST_F(EnvironmentContentTest, EveryBattlefieldBakesAndIsLevelWhereUnitsWalk) {
    for (const char* scene : {"Forest", "Icy", "Island", "Volcano", "Arena", "AncientGreece", "riverland"}) {
        world().loadSceneNow(scene);
        Landscape& landscape = *world().findComponent<Landscape>();
        expectPicturesExist(landscape.object());
        int onField = 0;
        for (const auto& chunk : landscape.baked()->chunks) {
            for (const Vertex& vertex : chunk.ground.vertices) {
                if (std::abs(vertex.position.x) > 60 || std::abs(vertex.position.z) > 38) continue;
                ++onField;
                ASSERT_EQ(vertex.position.y, 0) << scene;
            }
        }
        EXPECT_GT(onField, 0) << scene;
    }
}

TEST_F(EnvironmentContentTest, TheLobbyBakesAndEveryEffectHasItsPictures) {
    EXPECT_FALSE(world().loadTemplate("environments/Lobby.MenuGOs").require<Landscape>().baked()->chunks.empty());
    for (const std::string file : {"effects/skills", "effects/weapons"}) {
        const Node blocks = parseNodes(resources::read(file + ".vx"), file);
        for (const Node& block : blocks.children) {
            // The bases in the skills' file need parameters, and are loaded through those that extend them.
            const bool isBase = std::ranges::count(blocks.children, block.key, &Node::text) > 0;
            if (!block.assigned && !isBase) expectPicturesExist(world().loadTemplate(file + "." + block.key));
        }
    }
}

}  // namespace
}  // namespace vexa
