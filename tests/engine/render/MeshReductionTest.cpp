/*
 * Checks two ways to shrink a mesh: sharing corners between triangles without changing their look,
 * and leaving out small parts for a silhouette. Both tests start from the same four boxes, two of
 * which touch in different colors.
 */
#include "engine/render/passes/MeshReduction.h"

#include <gtest/gtest.h>

#include "engine/model/Model.h"

namespace vexa {
namespace {

class MeshReductionTest : public ::testing::Test {
protected:
    const Node parts = parseNodes(R"(
        Body { box = 0.9; color = #ff0000 }
        Twin { box = 0.9; at = 0.9 0 0; color = #0000ff }
        Button { box = 0.05; at = 0 0 -0.5 }
        Spear { box = 0.01 3 0.01; at = -1 0 0 }
    )",
                                  "parts");
    const Mesh mesh = Model::fromNode(parts).mesh();
};

TEST_F(MeshReductionTest, SharedCornersKeepEveryTrianglesPlaceAndLook) {
    const Mesh shared = withSharedCorners(mesh);
    EXPECT_LT(shared.vertices.size(), mesh.vertices.size() * 2 / 3);
    ASSERT_EQ(shared.indices.size(), mesh.indices.size());
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto before = [&](std::size_t n) { return mesh.vertices[mesh.indices[i + n]]; };
        const auto after = [&](std::size_t n) { return shared.vertices[shared.indices[i + n]]; };
        // Each triangle's corners move on by one place, which keeps the winding. The former first
        // corner comes last and alone has to carry the triangle's color and normal, so the other
        // two can be shared with differently colored neighbours.
        for (const std::size_t n : {0, 1, 2}) EXPECT_EQ(after(n).position, before((n + 1) % 3).position);
        EXPECT_EQ(after(2).color, before(0).color);
        EXPECT_LT(angleBetween(after(2).normal, before(0).normal), 1);
    }
}

TEST_F(MeshReductionTest, ASilhouetteDropsTrinketsButKeepsLongThinParts) {
    constexpr int trianglesInABox = 12;
    // Of the four boxes only the button goes. The spear is thinner than the button but 3 long, so
    // it stays.
    EXPECT_EQ(silhouetteOf(mesh).triangleCount(), 3 * trianglesInABox);
}

}  // namespace
}  // namespace vexa
