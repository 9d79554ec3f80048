// A unit's closest enemy so far, as the battle controller's target search found it.
#pragma once

#include <limits>

namespace vexa {

class BotInfo;

struct BotDistance {
    static constexpr float unknown = std::numeric_limits<float>::max();

    BotInfo* player = nullptr;  // The unit that owns this record.
    BotInfo* enemy = nullptr;
    float distance = unknown;

    bool hasLivingEnemy() const;
    /// Measures again; `unknown` once the enemy is dead or gone.
    void CalculateDistance();
    /// Takes the candidate if there is no living enemy, or if it is clearly closer: ties must not flip the target.
    void CheckPutClosestTarget(BotInfo& who, float dist);
};

}  // namespace vexa
