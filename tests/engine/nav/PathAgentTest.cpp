/*
 * Steers agents over a baked path graph and checks where they stop, what they avoid and what they
 * report. Each test needs a graph before arrival can be reported, so most call loadField or
 * loadPathGraph, add agents with addAgent and then advance the world frame by frame. The crowd
 * tests share lineUp and fight, which both rely on the agents' places in the vector: neighbours at
 * an even and the following odd index are opponents.
 */
#include "engine/nav/PathAgent.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/nav/PathGraphBaker.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Clock.h"
#include "support/EngineTest.h"

namespace vexa {
namespace {

class PathAgentTest : public EngineTest {
protected:
    // The field reaches 30 along x and 20 along z from the origin, so a destination at x = 80 ends
    // up at x = 30.
    static void loadField(const std::vector<Shape>& solids = {}) { loadPathGraph(bakePathGraph({{30, 20}}, solids)); }
    // Collider and agent get the same radius, so the body that others meet is as wide as the one
    // the agent steers by.
    static PathAgent& addAgent(Vec3 position, float radius = 0.5f) {
        GameObject& unit = world().create("Unit");
        unit.setPosition(position);
        unit.add<CapsuleCollider>().radius = radius;
        auto& agent = unit.add<PathAgent>();
        agent.radius = radius;
        agent.maxSpeed = 5;
        return agent;
    }
    static Vec3 at(const PathAgent& agent) { return agent.object().position(); }

    /// Two blocks of agents, each of which goes for its opposite number.
    void fight(const std::vector<PathAgent*>& agents, float seconds) {
        for (int frame = 0; frame < seconds * 60; ++frame) {
            // i ^ 1 pairs 0 with 1, 2 with 3 and so on, so the vector needs an even size. The
            // destination is renewed each frame because the opponent moves too.
            for (std::size_t i = 0; i < agents.size(); ++i) agents[i]->setDestination(at(*agents[i ^ 1]));
            step();
        }
    }
    static void lineUp(const std::vector<PathAgent*>& agents) {
        for (int i = 0; i < int(agents.size()); ++i) {
            agents[i]->setEnabled(false);
            // Integer division builds the blocks: 20 agents to a rank, ten on each side. Agent 47
            // stands at x = 8 + 2 * 1.2 = 10.4 and z = 3 * 1.2 - 6 = -2.4, and its opponent 46 at
            // x = -10.4 with the same z.
            agents[i]->object().setPosition({(i % 2 ? 1 : -1) * (8 + i / 20 * 1.2f), 0, i % 20 / 2 * 1.2f - 6});
            agents[i]->object().setRotation(noRotation);
            agents[i]->endReachedDistance = 2;
            // Renewing the order inside the loop makes the objects' order follow the vector,
            // whatever order they were created in.
            agents[i]->object().renewOrder();
            agents[i]->setEnabled(true);
        }
    }
};

TEST_F(PathAgentTest, HaltsWithinItsDistanceAndReportsItOnlyWithAPath) {
    PathAgent& agent = addAgent({0, 0, 0});
    agent.endReachedDistance = 3;
    agent.setDestination({1, 0, 0});
    run(0.1f);
    EXPECT_FALSE(agent.reachedEndOfPath()) << "no graph";

    loadField();
    // Runs when the agent searches for a path and replaces its destination, here the 1 set above.
    // At speed 5 the agent is near x = 10 after two seconds, still more than 3 away from 15; it
    // stops near 15 - 3 = 12.
    agent.onSearchPath = [&] { agent.setDestination({15, 0, 0}); };
    run(2);
    EXPECT_FALSE(agent.reachedEndOfPath());
    EXPECT_NEAR(agent.velocity().x, 5, 1e-2f);
    EXPECT_NEAR(agent.object().euler().y, 90, 1);
    run(2);
    EXPECT_TRUE(agent.reachedEndOfPath());
    EXPECT_NEAR(at(agent).x, 12.2f, 0.2f);

    // Setting a destination withdraws the report at once. The next search calls onSearchPath,
    // which puts 15 back, and so the agent has arrived again 0.1 seconds later.
    agent.setDestination({-15, 0, 0});
    EXPECT_FALSE(agent.reachedEndOfPath()) << "that was another destination";
    run(0.1f);
    EXPECT_TRUE(agent.reachedEndOfPath());
    agent.setEnabled(false);
    EXPECT_FALSE(agent.reachedEndOfPath());
}

TEST_F(PathAgentTest, WithoutADistanceItArrivesOnBodyContact) {
    loadField();
    PathAgent &agent = addAgent({0, 0, 0}), &target = addAgent({6, 0, 0}, 1.5f);
    target.setEnabled(false);
    agent.endReachedDistance = 0;
    agent.setDestination(at(target));
    run(2);
    EXPECT_TRUE(agent.reachedEndOfPath());
    // The radii 0.5 and 1.5 add up to 2, so the bodies meet when the agent is at x = 6 - 2 = 4.
    EXPECT_NEAR(at(agent).x, 4, 0.12f);
    EXPECT_EQ(at(target), Vec3(6, 0, 0));
}

TEST_F(PathAgentTest, PinnedAgentReportsReachFromWhereItStands) {
    loadField();
    PathAgent& tower = addAgent({0, 0, 0});
    tower.pinned = true;
    tower.endReachedDistance = 10;
    for (const float range : {12.0f, 8.0f}) {
        tower.setDestination({range, 0, 0});
        run(1);
        EXPECT_EQ(tower.reachedEndOfPath(), range < 10);
        EXPECT_EQ(at(tower), Vec3(0));
    }
}

TEST_F(PathAgentTest, WalksRoundSceneryFromAnywhereAndClampsItsDestination) {
    resources::define("Copse.vx", R"(Copse {
        Ground { position = 0 -1 0; +BoxCollider { size = 99 2 99 } }
        Group { position = 2 0 0; rotation = 0 90 0; scale = 2
            Wall { position = 0 0 -1; +BoxCollider { size = 8 2 0.5 } } }
        Tree { position = 10 0 0; +CapsuleCollider { radius = 2; height = 9 } }
        Unseen { active = false; +BoxCollider { size = 99 } } })");
    // The group's scale and quarter turn put the wall's centre at the origin, 1 thick along x and
    // 16 long along z. Agents starting at x below -1 must therefore go round an end at z = 8 or
    // -8, and then pass the tree at x = 10.
    const auto solids = readSolids(resources::document("Copse"));
    loadField(solids);

    Random random(5);
    for (int i = 0; i < 20; ++i) {
        // The first starts too near the wall, off the graph.
        PathAgent& agent =
            addAgent(i == 0 ? Vec3(-1.05f, 0, 0) : Vec3(random.range(-9.0f, -2.0f), 0, random.range(-9.0f, 9.0f)));
        agent.setDestination({80, 0, 0});
        for (int frame = 0; frame < 11 * 60; ++frame) {
            step();
            // Checked after each frame, since a cut corner would not show in the final position.
            // Solids 1 and 2 are the wall and the tree; the ground comes before them.
            for (int solid : {1, 2})
                ASSERT_GT(gapBetween(Shape::sphere(at(agent) + axis::up, 0.5f), solids[solid]).distance, 0);
        }
        EXPECT_TRUE(agent.reachedEndOfPath());
        EXPECT_LT(distance(at(agent), Vec3(30, 0, 0)), 0.3f);
        agent.object().destroy();
    }
}

TEST_F(PathAgentTest, EveryBakedBattlefieldCanBeCrossed) {
    for (const auto& field : resources::document("settings/paths").at("scenes").as<std::vector<std::string>>()) {
        loadScene("");
        loadPathGraph(resources::read("ADate/" + field + ".bytes"));
        Random random(9);
        std::vector<PathAgent*> agents;
        for (int i = 0; i < 300; ++i) {
            // Starts and destinations lie on opposite sides of x = 0, so the two halves cross each
            // other.
            const float side = i % 2 ? 1 : -1;
            agents.push_back(&addAgent({side * random.range(0.0f, 50.0f), 0, random.range(-30.0f, 30.0f)}));
            agents.back()->airborne = true;
            agents.back()->setDestination({-side * random.range(0.0f, 70.0f), 0, random.range(-45.0f, 45.0f)});
        }
        run(28);
        for (const PathAgent* agent : agents) {
            EXPECT_TRUE(agent->reachedEndOfPath()) << field << " at " << at(*agent).x << ", " << at(*agent).z;
        }
    }
}

TEST_F(PathAgentTest, DamagedGraphIsRefused) {
    std::string bytes = bakePathGraph({}, {});
    EXPECT_THROW(loadPathGraph(""), Error);
    EXPECT_THROW(loadPathGraph(bytes.substr(0, bytes.size() - 8)), Error);
    // One flipped bit leaves the length intact, so the loader has to notice it from the contents.
    bytes[bytes.size() / 2] ^= 1;
    EXPECT_THROW(loadPathGraph(bytes), Error);
}

TEST_F(PathAgentTest, LightOnesGoRoundARankThatHeavyAndChargingOnesBreakThrough) {
    loadField();
    for (const auto& [radius, charging] : {std::pair(0.5f, false), {0.6f, true}, {1.5f, false}}) {
        loadScene("");
        for (int i = -4; i <= 4; ++i) {
            PathAgent& soldier = addAgent({0, 0, i * 1.05f});
            soldier.setDestination({-20, 0, 0});
            // The soldiers are 20 from their destination and content with 50, so they hold the
            // rank. Spaced 1.05 apart with radius 0.5, they leave gaps of 0.05, too narrow for any
            // comer.
            soldier.endReachedDistance = 50;
        }
        PathAgent& comer = addAgent({-5, 0, 0.2f}, radius);
        comer.charging = charging;
        comer.setDestination({20, 0, 0});
        for (int frame = 0; frame < 600 && at(comer).x < 1; ++frame) step();
        EXPECT_GE(at(comer).x, 1);
        // The rank's centres reach z = 4.2 on either side, so crossing x = 1 with z within 2 means
        // having broken through it.
        EXPECT_EQ(std::abs(at(comer).z) < 2, charging || radius > 1) << radius << " passed at " << at(comer).z;
    }
}

TEST_F(PathAgentTest, CrushNeitherOverlapsNorJitters) {
    loadField();
    std::vector<PathAgent*> agents;
    for (int i = 0; i < 120; ++i) agents.push_back(&addAgent({0, 0, 0}));
    lineUp(agents);
    fight(agents, 3);
    int reversals = 0;
    for (int frame = 0; frame < 120; ++frame) {
        std::vector<Vec3> before;
        for (const PathAgent* agent : agents) before.push_back(agent->velocity());
        // 1 / 60 of a second is exactly one frame, so the velocities compared below are from
        // successive frames.
        fight(agents, 1 / 60.0f);
        for (std::size_t i = 0; i < agents.size(); ++i) {
            reversals += dot(before[i], agents[i]->velocity()) < -0.1f;
            // Two bodies of radius 0.5 touch at distance 1; the crowd may press them together by
            // less than 0.08.
            for (std::size_t j = 0; j < i; ++j) ASSERT_GT(distance(at(*agents[i]), at(*agents[j])), 0.92f);
        }
    }
    EXPECT_LT(reversals, 30);
}

TEST_F(PathAgentTest, SameRosterGivesTheSameMovesWhateverCameBefore) {
    loadField({Shape::capsule({0, 0, 1}, 1.5f, 8)});
    std::vector<PathAgent*> agents;
    for (int i = 0; i < 60; ++i) agents.push_back(&addAgent({0, 0, 0}));
    std::vector<Vec3> results[2];
    for (auto& result : results) {
        lineUp(agents);
        gameClock().restart();
        fight(agents, 4);
        for (const PathAgent* agent : agents) result.push_back(at(*agent));
        // Turning the vector by 17 gives each object another place: the one at 17 becomes 0 and
        // changes sides. The extra steps shift the clock as well. Results are compared by place
        // and bit for bit, so neither an object's past nor its identity may influence the moves.
        std::ranges::rotate(agents, agents.begin() + 17);
        step(7);
    }
    EXPECT_EQ(results[0], results[1]);
}

}  // namespace
}  // namespace vexa
