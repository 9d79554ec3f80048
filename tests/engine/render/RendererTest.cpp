/*
 * Draws small scenes into an offscreen window and checks single pixels at the places where the
 * camera projects world points. Most models have glow = 1, so that their exact color can be
 * expected whatever the light. Each seenAt call captures a new picture, so changes made between
 * two calls show in the second. The camera test at the end needs no picture, just the projection
 * in both directions.
 */
#include "engine/render/Renderer.h"

#include "engine/model/ModelRenderer.h"
#include "engine/platform/Window.h"
#include "support/EngineTest.h"

namespace vexa {
namespace {

constexpr Color red{1, 0, 0}, green{0, 1, 0}, blue{0, 0, 1}, black{0, 0, 0};

class RendererTest : public EngineTest {
protected:
    RendererTest() { engine().screenSize = {320, 180}; }

    /// Where the main camera says that the point is.
    Color seenAt(Vec3 point) {
        const Vec3 onScreen = Camera::main()->worldToScreenPoint(point);
        const Bitmap picture = window.capture();
        // Screen points count from the bottom and bitmap rows from the top: in a picture 180 high,
        // y = 0 is row 179.
        return picture.at(int(onScreen.x), picture.height - 1 - int(onScreen.y));
    }

    Window window{{.offscreen = true}};
};

TEST_F(RendererTest, DrawsEveryInstanceWhereTheCameraSaysItIs) {
    // More than one uniform block holds.
    constexpr int columns = 20, count = 300;
    loadScene(R"(
        Camera { position = 1 38 -18; rotation = 65 -5 0; +Camera { clear = Color } }
        Cube { active = false; +ModelRenderer { model = { box = 0.9; color = team; glow = 1 } } }
    )");
    std::vector<ModelRenderer*> cubes;
    for (int i = 0; i < count; ++i) {
        // Cube 47 goes to column 7 and row 2, that is to (-3, 0, -5) * 1.5 = (-4.5, 0, -7.5). The
        // template stays inactive, so only the copies are drawn.
        GameObject& cube = instantiate(find("Cube"), Vec3(i % columns - 10, 0, i / columns - 7) * 1.5f, noRotation);
        cube.setActive(true);
        // One cube in three is red, so an instance drawn with another's data is likely to show the
        // wrong color.
        cubes.emplace_back(cube.get<ModelRenderer>())->teamColor = i % 3 == 0 ? red : blue;
    }
    const Bitmap picture = window.capture();
    for (const ModelRenderer* cube : cubes) {
        const Vec3 point = Camera::main()->worldToScreenPoint(cube->object().position());
        ASSERT_EQ(picture.at(int(point.x), picture.height - 1 - int(point.y)), cube->teamColor) << point.x;
    }
}

TEST_F(RendererTest, CamerasStackByDepthAndSeeOnlyTheirLayers) {
    loadScene(R"(
        Overlay { position = 0 0 -10; +Camera { depth = 1; clear = Depth; cullingMask = Showcase } }
        World { position = 0 0 -10; +Camera { clear = Color; background = #00ff00; cullingMask = Default } }
        Near { +ModelRenderer { model = { box = 4; color = #ff0000; glow = 1 } } }
        Far { layer = Showcase; position = 0 0 9; +ModelRenderer { model = { box = 1; color = #0000ff; glow = 1 } } }
    )");
    EXPECT_EQ(Camera::main(), &find<Camera>("Overlay"));
    // Overlay draws after World and clears only the depth. Far therefore covers Near although it
    // stands behind it, while World's colors remain around it.
    EXPECT_EQ(seenAt({0, 0, 0}), blue);
    EXPECT_EQ(seenAt({1.5f, 0, 0}), red);
    EXPECT_EQ(seenAt({5, 0, 0}), green);

    renderer().screenCovered = [] { return true; };
    EXPECT_EQ(seenAt({0, 0, 0}), black);
}

TEST_F(RendererTest, SunlightCastsAShadowAndFogSwallowsTheDistance) {
    loadScene(R"(
        Camera { position = 0 20 0; rotation = 90 0 0; +Camera { clear = Color; background = #ffffff } }
        Post { +ModelRenderer { model = { box = 1 6 1; at = 0 3 0; color = #ff0000 } } }
    )");
    // Dropping the height leaves a point on the ground on the sun's side of the post; its negative
    // lies in the shadow. No model forms the ground, so the shadow has to darken the plain
    // background.
    const Vec3 towardsSun = atmosphere().sky().towardsSun() * Vec3(4, 0, 4);
    EXPECT_LT(seenAt(-towardsSun).r, 0.8f);
    EXPECT_EQ(seenAt(towardsSun), Color{});

    EXPECT_GT(seenAt({0, 6, 0}).r, 0.8f);
    atmosphere().fogColor = blue;
    atmosphere().fogDensity = 2;
    EXPECT_EQ(seenAt({0, 6, 0}), blue);
}

TEST_F(RendererTest, ATargetCameraLeavesTheScreenAloneAndCapturesWithTransparency) {
    loadScene(R"(
        Screen { position = 0 0 20; +Camera { clear = Color; background = #00ff00 } }
        Portrait { position = 0 0 -10; +Camera { depth = 5; clear = Color; targetSize = 32 32 } }
        Cube { +ModelRenderer { castsShadow = false; model = { box = 2; at = 0 2 0; color = #ff0000; glow = 1 } } }
    )");
    const Camera& portrait = find<Camera>("Portrait");
    // Portrait has the greater depth, but with a target of its own it neither becomes the main
    // camera nor paints the screen.
    EXPECT_EQ(seenAt({0, 0, 30}), green);
    EXPECT_NE(portrait.texture(), 0u);

    const Bitmap picture = portrait.capture(40, 40);
    // The cube sits above the middle of the view, so row 10 of 40 shows it and row 30 shows the
    // empty, transparent background.
    EXPECT_EQ(picture.at(20, 10), red);
    EXPECT_EQ(picture.at(20, 30).a, 0);
}

TEST_F(RendererTest, SpritesParticlesAndTrailsShowWhileTheyLast) {
    loadScene(R"(
        Camera { position = 0 0 -10; +Camera { clear = Color } }
        Marker { position = -4 2 0; +SpriteRenderer { color = #00ff00 } }
        Burst { position = 4 2 0; +ParticleSystem { effect = { A { picture = fx/Dot; burst = 1; colors = #ff0000 } } } }
        Shot { position = -4 -2 0; +TrailRenderer { time = 0.5; width = 1; color = #0000ff } }
    )");
    EXPECT_EQ(seenAt({-4, 2, 0}), green);
    EXPECT_EQ(seenAt({4, 2, 0}), red);
    step();
    find("Shot").setPosition({4, -2, 0});
    // The shot jumps from x = -4 to 4 and is never at 0 itself, so the blue there can only be its
    // trail.
    EXPECT_GT(seenAt({0, -2, 0}).b, 0.9f);

    run(1.1f);
    EXPECT_EQ(seenAt({4, 2, 0}), black);
    EXPECT_EQ(seenAt({0, -2, 0}), black);
}

using CameraTest = EngineTest;

TEST_F(CameraTest, RaysAndScreenPointsAgreeAndANarrowScreenKeepsTheSides) {
    loadScene("Camera { position = 2 15 -50; rotation = 30 20 0; +Camera { minAspect = 1.7777778 } }");
    const Camera& camera = find<Camera>("Camera");
    // A point on the right edge of the 1280 by 720 screen, kept in world space for the narrower
    // screen below.
    const Vec3 rightEdge = camera.screenPointToRay({1280, 360}).at(40);
    const Vec3 back = camera.worldToScreenPoint(camera.screenPointToRay({100, 650}).at(25));
    EXPECT_NEAR(back.x, 100, 0.01f);
    EXPECT_NEAR(back.y, 650, 0.01f);
    EXPECT_LT(camera.worldToScreenPoint({2, 15, -60}).z, 0);

    engine().screenSize = {800, 600};
    // 800 by 600 is narrower than minAspect, so the view must keep its width: the same point is
    // still on the right edge, now at 800.
    EXPECT_NEAR(camera.worldToScreenPoint(rightEdge).x, 800, 0.01f);
}

}  // namespace
}  // namespace vexa
