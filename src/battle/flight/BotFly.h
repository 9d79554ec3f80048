// A scripted flight over the densest parts of the enemy army, ending in a glide to the ground. The ordinary flights of
// a battle do not use it: those are BotMovement's, on the path agent.
#pragma once

#include <vector>

#include "battle/controller/FlyHeatMap.h"
#include "engine/scene/GameObject.h"

namespace vexa {

class AllReferencesManager;

class BotFly : public Component {
public:
    void Begin();
    /// Ends the flight where it is and touches down.
    void ResetEverything();

    /// The route from `position` over a heat map whose densest cells come first; empty if no cell is worth a visit.
    static std::vector<Vec3> SetupStartingPoints(Vec3 position, const std::vector<FlyHeatMap>& heatMap, float cellSize);

private:
    AllReferencesManager& hub() const;
    void Completed();
    void Completed2();
};

}  // namespace vexa
