/*
 * Checks shape distances, ray and overlap queries, contact events and moving bodies. The geometry
 * tests compare gapBetween with worked values and with an independent measure along separating
 * axes. The event tests load a small scene, move or switch objects and read what ContactLog
 * components wrote to the shared list heard. hear() runs the world and empties that list, so each
 * expectation covers just the time since the previous call.
 */
#include <gmock/gmock.h>

#include <array>
#include <limits>

#include "engine/core/Random.h"
#include "engine/physics/Queries.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ComponentType.h"
#include "support/EngineTest.h"

namespace vexa {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// One list for all logs, so that it also records the order in which different objects were told.
std::vector<std::string> heard;

// Writes its own object's name, a sign and the other's name: + for entering a trigger, - for
// leaving it and ! for a collision. onEnter runs after the entry is written, which lets a test
// change the world in the middle of the event delivery.
struct ContactLog : Component, TriggerListener, CollisionListener {
    Action onEnter;

    void onTriggerEnter(Collider& other) override {
        heard.push_back(object().name + "+" + other.object().name);
        if (onEnter) onEnter();
    }
    void onTriggerExit(Collider& other) override { heard.push_back(object().name + "-" + other.object().name); }
    void onCollisionEnter(Collider& other) override { heard.push_back(object().name + "!" + other.object().name); }
};
VEXA_COMPONENT(ContactLog);

class PhysicsTest : public EngineTest {
protected:
    // The list is global and outlives each fixture, so entries left by an earlier test must go.
    PhysicsTest() { heard.clear(); }

    std::vector<std::string> hear(float seconds = 0.05f) {
        run(seconds);
        // The exchange hands over the entries and leaves an empty list behind.
        return std::exchange(heard, {});
    }
    // Gives an empty name when nothing lies within 1000 along the ray.
    static std::string firstAlong(Ray ray, LayerMask mask = LayerMask::all()) {
        const auto hit = physics::raycast(ray, 1000, mask);
        return hit ? hit->collider->object().name : "";
    }
};

TEST(ShapeTest, MeasuresGapsBetweenAllKinds) {
    const Shape box = Shape::box({0, 0, 0}, {1, 1, 1}), capsule = Shape::capsule({0, 0, 0}, 0.5f, 3);
    // Boxes are given by half their size, capsules by radius and full height. The capsule of
    // radius 0.5 and height 3 thus reaches 1.5 up, and a sphere of radius 1 at height 4 is 4 - 1 -
    // 1.5 = 1.5 away. Once the cores meet, the distance is no true depth but minus the sum of the
    // radii: 0 for two boxes, -0.25 for a capsule of radius 0.25 whose line cuts a flat box.
    const std::tuple<Shape, Shape, float> cases[] = {
        {Shape::sphere({4, 0, 0}, 1), Shape::sphere({0, 0, 0}, 2), 1},
        {Shape::sphere({0, 4, 0}, 1), capsule, 1.5f},
        {Shape::capsule({3, 0.5f, 0}, 0.5f, 3, fromEuler(0, 0, 90)), capsule, 1},
        {Shape::capsule({2, 1, 0}, 0.5f, 3), capsule, 1},
        {Shape::sphere({4, 5, 0}, 1), box, 4},
        {Shape::capsule({0, 4, 0}, 0.5f, 3), box, 1.5f},
        {Shape::box({4, 0, 0}, {1, 1, 1}, fromEuler(0, 45, 0)), box, 3 - std::sqrt(2.0f)},
        {Shape::box({1.5f, 0, 0}, {1, 1, 1}, fromEuler(0, 45, 0)), box, 0},
        // Faces, edges and corners nearest, of boxes, lines and flat boxes.
        {Shape::box({3, 0.5f, 0.2f}, {1, 1, 1}), box, 1},
        {Shape::box({3, 3, 3}, {1, 1, 1}), box, std::sqrt(3.0f)},
        {Shape::box({0, 1 + 2 * std::sqrt(2.0f), 0}, {1, 1, 1}, fromEuler(45, 0, 0)),
         Shape::box({0, 0, 0}, {1, 1, 1}, fromEuler(0, 0, 45)), 1},
        {Shape::capsule({0.3f, 2.5f, 0}, 0.5f, 4, fromEuler(0, 0, 90)),
         Shape::box({0, 0, 0}, {1, 1, 1}, fromEuler(0, 45, 0)), 1},
        {Shape::capsule({2, 2, 0}, 0, 4, fromEuler(90, 0, 0)), box, std::sqrt(2.0f)},
        {Shape::box({0, 2, 0}, {1, 0, 1}, fromEuler(0, 30, 0)), Shape::box({0, 0, 0}, {1, 0, 1}), 2},
        // Cores that touch or overlap, though no corner of either lies in the other.
        {Shape::box({2, 0, 0}, {1, 1, 1}), box, 0},
        {Shape::capsule({0.5f, 0, 0.5f}, 0.25f, 3), Shape::box({0, 0, 0}, {1, 0, 1}), -0.25f},
        {Shape::box({0, 0.1f, 0}, {3, 0.2f, 0.2f}), Shape::box({0, 0, 0}, {0.2f, 0.2f, 3}), 0},
        {Shape::capsule({0.2f, 0, 0}, 0.5f, 2, fromEuler(30, 0, 0)), Shape::box({0, 0, 0}, {2, 2, 2}), -0.5f},
    };
    for (const auto& [a, b, expected] : cases) {
        EXPECT_NEAR(gapBetween(a, b).distance, expected, 1e-5f);
        EXPECT_NEAR(gapBetween(b, a).distance, expected, 1e-5f);
        if (expected > 0) {
            // The normal points from the second shape towards the first.
            EXPECT_GT(dot(gapBetween(a, b).normal, a.center - b.center), 0);
        }
    }
}

/// How far apart the cores of two boxes lie along `axis`, from b to a: the width of the widest slab across the axis
/// between them. No slab is wider than the gap, and the one across the gap's normal is as wide.
float apartAlong(const Shape& a, const Shape& b, Vec3 axis) {
    // The farthest that any of the box's eight corners gets along the axis, or against it when
    // side is -1.
    const auto reach = [&](const Shape& box, float side) {
        float farthest = -std::numeric_limits<float>::max();
        for (const float x : {-1.0f, 1.0f}) {
            for (const float y : {-1.0f, 1.0f}) {
                for (const float z : {-1.0f, 1.0f}) {
                    const Vec3 corner = box.center + box.rotation * (box.halfSize * Vec3(x, y, z));
                    farthest = std::max(farthest, side * dot(corner, axis));
                }
            }
        }
        return farthest;
    };
    // The first term is a's nearest extent along the axis, the second b's farthest. With half size
    // 1, a at 4 and b at 0 this gives 3 - 1 = 2. It turns negative when the extents overlap, and
    // it is a true width only if the axis has length 1.
    return -reach(a, -1) - reach(b, 1);
}

TEST(ShapeTest, GapsBetweenBoxesOfAnyShapeAreTheWidestSlabBetweenThem) {
    Random random(5);
    // About a fifth of the sides are zero, so flat boxes, lines and even points turn up.
    const auto size = [&] { return random.value() < 0.2f ? 0 : random.range(0.05f, 1.5f); };
    const auto turn = [&] {
        return fromEuler(random.range(0.0f, 360.0f), random.range(0.0f, 360.0f), random.range(0.0f, 360.0f));
    };
    int apart = 0, overlapping = 0;
    for (int i = 0; i < 1000; ++i) {
        const Shape a = Shape::box(random.insideSphere() * 2.0f, {size(), size(), size()}, turn());
        const Shape b = Shape::box(random.insideSphere() * 2.0f, {size(), size(), size()}, turn());
        const Gap gap = gapBetween(a, b);
        EXPECT_NEAR(gapBetween(b, a).distance, gap.distance, 1e-5f);
        // Neither a face's normal nor an axis across an edge of each separates them farther.
        std::vector<Vec3> axes;
        for (const Shape* box : {&a, &b}) {
            for (const Vec3 side : {axis::right, axis::up, axis::forward}) axes.push_back(box->rotation * side);
        }
        // Entries 0 to 2 are a's face normals and 3 to 5 b's. The vector grows inside the loop,
        // but the indices stay within those six.
        for (int j = 0; j < 3; ++j) {
            for (int k = 3; k < 6; ++k) {
                // Parallel edges have a cross product near zero, which gives no direction to
                // normalize.
                if (const Vec3 across = cross(axes[j], axes[k]); length(across) > 1e-3f)
                    axes.push_back(normalized(across));
            }
        }
        // Overlapping boxes have no slab between them, so the bound there is 0.
        for (const Vec3 axis : axes) EXPECT_LT(apartAlong(a, b, axis), std::max(gap.distance, 0.0f) + 1e-4f) << i;
        if (gap.distance > 0.02f) {
            EXPECT_NEAR(apartAlong(a, b, gap.normal), gap.distance, 1e-4f) << i;
        }
        ++(gap.distance > 0 ? apart : overlapping);
    }
    // Makes sure that the random boxes exercised both outcomes often enough.
    EXPECT_GT(std::min(apart, overlapping), 200);
}

TEST_F(PhysicsTest, RaysSkipTriggersInactiveObjectsOtherLayersAndTheirOwnStart) {
    loadScene(R"(
        Self { +CapsuleCollider {} }
        Trigger { position = 2 0 0; +SphereCollider { isTrigger = true } }
        Hidden { position = 4 0 0; active = false; +BoxCollider {} }
        Unit { position = 20 0 0; layer = Bot; scale = 2; +CapsuleCollider {} }
        Tree { position = 400 0 0; layer = tree; +BoxCollider {} })");
    const Ray east{{0, 0, 0}, {5, 0, 0}};
    // The capsule's default radius of 0.5 doubles with the scale, so its surface is at 20 - 1 =
    // 19. The direction has length 5, yet the distance comes in world units. Self, around the
    // start, and the trigger at 2 do not stop the ray.
    EXPECT_NEAR(physics::raycast(east, 100)->distance, 19, 1e-3f);
    EXPECT_FALSE(physics::raycast(east, 18));
    EXPECT_EQ(firstAlong(east, LayerMask::of({"tree"})), "Tree");
    EXPECT_EQ(firstAlong({{20, 50, 0}, {0, -1, 0}}), "Unit");

    // No step is run between these changes and the rays, so queries must see activation, moves,
    // layers and destruction at once.
    find("Hidden").setActive(true);
    EXPECT_EQ(firstAlong(east), "Hidden");
    find("Hidden").setPosition({30, 0, 0});
    EXPECT_EQ(firstAlong(east), "Unit");
    find("Unit").setLayer(layerIndex("Bot2"));
    EXPECT_EQ(firstAlong(east, LayerMask::of({"Bot"})), "");
    find("Unit").destroy();
    EXPECT_EQ(firstAlong(east), "Hidden");
}

TEST_F(PhysicsTest, RaysFindWhatTestingEveryColliderFinds) {
    Random random(3);
    const auto anywhere = [&] {
        return Vec3(random.range(-200.0f, 200.0f), random.range(0.0f, 4.0f), random.range(-200.0f, 200.0f));
    };
    std::vector<Collider*> all;
    for (int i = 0; i < 300; ++i) {
        GameObject& rock = world().create("Rock");
        rock.setPosition(anywhere());
        rock.setEuler(anywhere());
        rock.setLocalScale(Vec3(random.range(1.0f, 8.0f)));
        // The cast gives both branches the common type Collider*, which the conditional operator
        // needs.
        all.push_back(i % 2 ? &rock.add<BoxCollider>() : static_cast<Collider*>(&rock.add<CapsuleCollider>()));
    }
    for (int i = 0; i < 200; ++i) {
        // One collider moves before each ray, so a lookup structure that did not follow moves
        // would give a different answer from the loop over all colliders.
        all[i]->object().setPosition(anywhere());
        const Vec3 from = anywhere();
        const Ray ray{from, normalized(anywhere() - from)};
        float nearest = 1000;
        for (const Collider* collider : all)
            nearest = std::min(nearest, intersect(ray, collider->shape()).value_or(Impact{1000}).at);
        // A miss counts as 1000 on both sides, so hits and misses can be compared alike.
        EXPECT_NEAR(physics::raycast(ray, 1000).value_or(RayHit{.distance = 1000}).distance, nearest, 0.05f);
    }
}

TEST_F(PhysicsTest, OverlapsFillTheBufferNearestFirstThenInOrder) {
    loadScene(R"(
        Far { position = 3 0 0; +SphereCollider {} }
        Left { position = -2 0 0; +SphereCollider {} }
        Right { position = 2 0 0; +SphereCollider {} }
        Trigger { +SphereCollider { isTrigger = true } })");
    std::array<Collider*, 2> found{};
    ASSERT_EQ(physics::overlapSphere({0, 0, 0}, 5, found), 2);
    // Left and Right are equally near, so their order decides; Far no longer fits into the buffer
    // of two. Renewing Left's order then puts it behind Right.
    EXPECT_THAT(found, ElementsAre(&find<Collider>("Left"), &find<Collider>("Right")));
    find("Left").renewOrder();
    ASSERT_EQ(physics::overlapSphere({0, 0, 0}, 5, found), 2);
    EXPECT_THAT(found, ElementsAre(&find<Collider>("Right"), &find<Collider>("Left")));

    // The spheres at 2 with radius 0.5 begin at 1.5, between the half sizes 1.4 and 1.6. The
    // trigger in the middle does not count.
    EXPECT_FALSE(physics::checkBox({0, 0, 0}, Vec3(1.4f)));
    EXPECT_TRUE(physics::checkBox({0, 0, 0}, Vec3(1.6f)));
    EXPECT_FALSE(physics::checkBox({0, 0, 0}, Vec3(1.6f), LayerMask::of({"Bot"})));
}

TEST_F(PhysicsTest, TriggerEnabledAroundABodyTellsBothPartiesOnce) {
    loadScene(R"(
        Owner { layer = Bot; +Rigidbody { isKinematic = true }; +SphereCollider {}; +ContactLog {}
            Aura { layer = Contact; +SphereCollider { isTrigger = true; radius = 3; enabled = false }; +ContactLog {} } }
        Other { layer = Bot2; position = 2 0 0; +Rigidbody { isKinematic = true }; +BoxCollider {}; +ContactLog {} }
        Tree { layer = tree; +BoxCollider {} })");
    EXPECT_THAT(hear(), IsEmpty());
    find<Collider>("Aura").setEnabled(true);
    // Owner hears of its child's trigger too, because it carries the body. A full second passes
    // without a repeat, and neither the tree nor Owner's own sphere is reported.
    EXPECT_THAT(hear(1), ElementsAre("Aura+Other", "Owner+Other", "Other+Aura"));
    find("Other").setPosition({9, 0, 0});
    EXPECT_THAT(hear(), ElementsAre("Aura-Other", "Owner-Other", "Other-Aura"));

    find("Other").setPosition({2, 0, 0});
    hear();
    // Switching off and on between two steps yields new entries but no exits, and destroying the
    // object yields no exits either.
    find("Other").setActive(false);
    find("Other").setActive(true);
    EXPECT_THAT(hear(), ElementsAre("Aura+Other", "Owner+Other", "Other+Aura")) << "a pooled object comes back as new";
    find("Other").destroy();
    EXPECT_THAT(hear(), IsEmpty());
}

TEST_F(PhysicsTest, VolumeDisabledInAHandlerGetsNoMoreCalls) {
    loadScene(R"(
        Blade { layer = Weapon2; +BoxCollider { isTrigger = true; size = 6 }; +ContactLog {} }
        Friend { layer = Bot; +CapsuleCollider {} }
        Far { layer = Bot2; position = 2 0 0; +CapsuleCollider {} }
        Near { layer = Bot2; position = 1 0 0; +CapsuleCollider {} })");
    find<ContactLog>("Blade").onEnter = [] { find<Collider>("Blade").setEnabled(false); };
    // Near is told of before Far, though it comes later in the scene, and disabling the volume
    // then cancels Far's call. Friend stands in the middle of the volume but goes unreported
    // because of its layer.
    EXPECT_THAT(hear(), ElementsAre("Blade+Near"));
}

TEST_F(PhysicsTest, SweptTriggerMeetsWhatItPassesInOrder) {
    loadScene(R"(
        Shot { layer = Weapon; +SphereCollider { isTrigger = true; swept = true; radius = 0.1 }; +ContactLog {} }
        Wall { layer = Obstacles; position = 6 0 0; +BoxCollider { size = 0.1 4 4 } }
        Beside { layer = Bot; position = 4 0 0.7; +CapsuleCollider {} }
        Unit { layer = Bot; position = 3 0 0.5; +CapsuleCollider {} })");
    // One jump passes everything, so only the sweep can find it. Unit's capsule reaches z = 0,
    // within the shot's radius of 0.1; Beside's ends at z = 0.2 and is missed. The entries follow
    // the path, not the scene, in which Wall comes first.
    find("Shot").setPosition({10, 0, 0});
    EXPECT_THAT(hear(), ElementsAre("Shot+Unit", "Shot+Wall", "Shot-Unit", "Shot-Wall"));
}

TEST_F(PhysicsTest, ThrownBodyBouncesOffOrPloughsThroughByMassAndComesToRest) {
    for (const float mass : {0.1f, 20.0f}) {
        loadScene(R"(
            Ball { layer = Weapon; position = 0 1 0; +Rigidbody {}; +SphereCollider { radius = 0.3 }; +ContactLog {} }
            Unit { layer = Bot; position = 5 1 0; +Rigidbody { freezeHeight = true }; +CapsuleCollider {} }
            Ground { layer = Ground; position = 0 -1 0; +BoxCollider { size = 900 2 900 } })");
        auto& ball = find<Rigidbody>("Ball");
        ball.mass = mass;
        ball.velocity = {30, 0, 0};
        const auto hits = hear(8);
        EXPECT_EQ(hits.at(0), "Ball!Unit");
        EXPECT_EQ(std::ranges::count(hits, "Ball!Unit"), 1);
        EXPECT_LT(hits.size(), 6u) << "lying on the ground is one contact";
        // The heavy ball ends up beyond the unit at x = 5, the light one on the near side; the
        // unit itself must not move at all.
        EXPECT_EQ(ball.object().position().x > 5, mass > 1);
        // The ground's top is at y = 0, so the ball rests at the height of its radius.
        EXPECT_NEAR(ball.object().position().y, 0.3f, 0.02f);
        EXPECT_LT(length(ball.velocity), 0.01f);
        EXPECT_EQ(find("Unit").position(), Vec3(5, 1, 0));
    }
}

TEST_F(PhysicsTest, WalkingBodyFeelsEachNewTouch) {
    loadScene(R"(
        Cart { layer = Bot; +Rigidbody { freezeHeight = true }; +CapsuleCollider {}; +ContactLog {} }
        Enemy { layer = Bot2; position = 3 0 0; +CapsuleCollider {} })");
    for (int i = 0; i < 2; ++i) {
        // Going back to the start ends the contact, which makes the second approach a new touch.
        find("Cart").setPosition({0, 0, 0});
        EXPECT_THAT(hear(), IsEmpty());
        // At 1.95 the two radii of 0.5 still leave 0.05 to the enemy at 3, so a touch is reported
        // slightly before the surfaces meet.
        find("Cart").setPosition({1.95f, 0, 0});
        EXPECT_THAT(hear(1), ElementsAre("Cart!Enemy"));
    }
}

TEST_F(PhysicsTest, BodiesAreDrawnEvenlyBetweenStepsAndPutBack) {
    // Records where the ball stands while a picture is drawn, which differs from its real place
    // between physics steps.
    struct Painter : System {
        Painter() : System(Stage::Render) {}
        void draw() override { drawnAt.push_back(find("Ball").position().x); }
        std::vector<float> drawnAt;
    };
    loadScene("Ball { +Rigidbody { useGravity = false } }");
    find<Rigidbody>("Ball").velocity = {6, 0, 0};
    const auto& drawnAt = engineSystem<Painter>().drawnAt;
    step(3);
    for (int frame = 0; frame < 12; ++frame) {
        step();
        const Vec3 real = find("Ball").position();
        testEngine.draw();
        // The position shifted for drawing must be undone, or it would leak into the simulation.
        EXPECT_EQ(find("Ball").position(), real);
        if (frame > 0) {
            // A speed of 6 at 60 frames a second is 0.1 a frame. The index works because each pass
            // draws exactly once.
            EXPECT_NEAR(drawnAt[frame] - drawnAt[frame - 1], 0.1f, 1e-3f);
        }
    }
}

}  // namespace
}  // namespace vexa
