/*
 * Lets a limp body take over the pose of a living model, throws it, and checks that it stays in
 * one piece, comes to lie on the ground and finally sinks. Bones are compared in world space,
 * because the two models have different placements.
 */
#include "engine/physics/Ragdoll.h"

#include "engine/physics/Queries.h"
#include "support/EngineTest.h"

namespace vexa {
namespace {

using RagdollTest = EngineTest;

TEST_F(RagdollTest, TumblesAwayInOnePieceLiesOnTheGroundAndSinks) {
    loadScene(R"(
        Living { position = 5 0 5; rotation = 0 90 0; scale = 2; +ModelRenderer { model = { rig = {
            Hips { at = 0 1 0; body = 0.5 0.6 0.3; center = 0 0.3 0
                Head { at = 0 0.7 0; body = 0.4; center = 0 0.2 0; Hat { at = 0 0.4 0 } }
                LegR { at = 0.15 0 0; body = 0.2 1 0.2; center = 0 -0.5 0; mirror = true } } } } } }
        Body { +ModelRenderer {}; +Ragdoll {} }
        Wall { position = 7 0 5; +BoxCollider { size = 0.5 20 20 } })");
    const auto& living = find<ModelRenderer>("Living");
    auto& body = find<ModelRenderer>("Body");
    // Body has no model of its own; with Living's it has the same rig, so bone names can be looked
    // up in both.
    body.model = living.model;
    const auto placeOf = [](const ModelRenderer& model, const char* bone) {
        return model.placement().apply(model.pose()[model.model->rig().find(bone)].position);
    };

    auto& ragdoll = find<Ragdoll>("Body");
    ragdoll.fallFrom(living);
    for (const char* bone : {"Hips", "Hat", "LegL"})
        EXPECT_LT(distance(placeOf(body, bone), placeOf(living, bone)), 1e-3f);

    ragdoll.addImpulse({150, 150, 0});
    run(3);
    // The wall stands around x = 7, so getting past 8 means having gone through it.
    EXPECT_GT(placeOf(body, "Hips").x, 8) << "it meets nothing but the ground";
    EXPECT_NEAR(placeOf(body, "Head").y, 0.45f, 0.4f);
    // The scale of 2 turns the offset of 0.7 into 1.4. The joint may give a little, whereas the
    // hat has no body of its own and follows the head rigidly.
    EXPECT_NEAR(distance(placeOf(body, "Head"), placeOf(body, "Hips")), 1.4f, 0.05f);
    EXPECT_NEAR(distance(placeOf(body, "Head"), placeOf(body, "Hat")), 0.8f, 1e-3f);
    // Queries do not find the parts of the fallen body.
    EXPECT_FALSE(physics::checkBox(placeOf(body, "Hips"), Vec3(0.3f)));

    ragdoll.sink();
    run(2);
    EXPECT_LT(placeOf(body, "Head").y, -0.5f);
}

}  // namespace
}  // namespace vexa
