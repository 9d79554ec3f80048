/*
 * Builds models from short descriptions and checks the resulting meshes by volume, triangle count,
 * bone and bounds rather than vertex by vertex. Faulty descriptions must raise an error that names
 * their file.
 */
#include <gmock/gmock.h>

#include "engine/core/Error.h"
#include "engine/core/Resources.h"
#include "engine/model/Model.h"

namespace vexa {
namespace {

Model modelOf(const std::string& body) {
    resources::define("TestModel.vx", "TestModel { " + body + " }");
    return resources::document("TestModel").as<Model>();
}

/// Positive only if every face looks outwards.
float volumeOf(const Mesh& mesh) {
    // Adds the signed volumes of the tetrahedra between the origin and each triangle. For a closed
    // mesh the parts outside cancel, so its position does not matter.
    float sum = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](int k) { return mesh.vertices[mesh.indices[i + k]].position; };
        sum += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return sum;
}

TEST(Model, ShapesAreClosedAndFaceOutwardsAlsoWhenMirrored) {
    const std::pair<std::string, float> cases[] = {
        {"box = 1 2 3", 6},
        {"box = 2; bevel = 0.1", 7.885f},
        {"box = 1; taper = 0 0", 1.0f / 3},
        {"wedge = 1 2 3", 3},
        {"cylinder = 2 1 2; sides = 64", pi},
        {"cone = 2 3 2; sides = 64", pi},
        {"sphere = 2; sides = 64", 4 * pi / 3},
        {"tube = [0 0 0 1, 0 0 1 1, 0 0 2 1]; sides = 64", 2 * pi},
        {"outline = [0 0, 0 2, 1 2, 1 1, 2 1, 2 0]; depth = 2", 6},
    };
    for (const auto& [shape, volume] : cases) {
        const Model model = modelOf("Part { " + shape + "; at = 3 1 2; turn = 10 20 30; mirror = true }");
        // Mirroring adds a second copy, hence twice the volume. If the copy kept its winding, the
        // two would cancel to 0. With 64 sides a cylinder falls about 0.16% short, within the
        // tolerance.
        EXPECT_NEAR(volumeOf(model.mesh()), 2 * volume, 0.01f * volume) << shape;
    }
}

TEST(Model, PartsKeepToTheirBandDetailAndSide) {
    const Model model = modelOf(R"(
        rig = { ArmR { at = 1 2 0; mirror = true } }
        Glove { bone = ArmR; plate = 1; at = 0.5 0 0; mirror = true; color = team 0.5 }
        Medal { plate = 1; bands = 2; detail = Near; repeat = 3; step = 0 1 0 })");
    EXPECT_EQ(model.mesh(Detail::Near, 0).triangleCount(), 4);
    // Glove and its mirror image give 4 triangles, and the three Medals add 6, but not at band 0
    // or in Far.
    EXPECT_EQ(model.mesh(Detail::Near, 2).triangleCount(), 10);
    EXPECT_EQ(model.mesh(Detail::Far, 2).triangleCount(), 4);
    EXPECT_EQ(model.mesh().vertices.back().bone, model.rig().find("ArmL"));
    EXPECT_EQ(model.mesh().vertices.back().team, 255);
    // The bone at 1, the offset of 0.5 and half a plate reach 2, which mirrors to -2.
    EXPECT_EQ(model.bounds().min.x, -2);
}

TEST(Model, ABrokenPartIsReportedWithItsFile) {
    for (const char* body : {"Part { boxx = 1 }", "Part { box = 1; bone = Tail }", "Part { box = 1; color = mauve }",
                             "Part { cone = 1; sides = 2 }", "rig = { A {}; B { A {} } }"}) {
        // Calling mesh() inside the lambda also catches mistakes that come up when the shapes are
        // built, not just on reading.
        EXPECT_THAT([&] { modelOf(body).mesh(); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr("TestModel.vx")))
            << body;
    }
}

}  // namespace
}  // namespace vexa
