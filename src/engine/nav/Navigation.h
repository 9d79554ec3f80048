// Steps all path agents together: each plans on the graph, steers through the crowd and moves. Agents are taken in
// the order of their bodies, and nothing is kept between steps but what each agent holds itself.
#pragma once

#include "engine/nav/Crowd.h"
#include "engine/nav/PathAgent.h"
#include "engine/scene/Engine.h"

namespace vexa {

class Navigation : public System {
public:
    Navigation() : System(Stage::Navigation) {}

    void add(PathAgent& agent) { agents_.push_back(&agent); }
    void remove(PathAgent& agent) { std::erase(agents_, &agent); }
    void setGraph(std::unique_ptr<PathGraph> graph);

    void fixedStep() override;

private:
    struct Walker {
        std::uint64_t order;
        PathAgent* agent;
        Vec2 start{0};
        Vec2 heading{0};
    };

    void gatherWalkers();
    void plan(PathAgent& agent, int index);
    static Crowd::Member describe(const PathAgent& agent);
    void steer(int index);
    void place(int index);

    std::unique_ptr<PathGraph> graph_;
    std::vector<PathAgent*> agents_;
    std::vector<Walker> walkers_;  // Parallel to the crowd's members.
    Crowd crowd_;
};

}  // namespace vexa
