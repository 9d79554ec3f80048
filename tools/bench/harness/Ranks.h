// Draws armies up for staged battles.
#pragma once

#include "harness/Fight.h"

namespace vexa {

class Level_Manager;

enum class Side { Blue, Red };

float bodyRadius(Level_Manager& catalogue, Army kind);
void putShortReachFirst(std::vector<Recruit>& army, Level_Manager& catalogue);

struct RankStyle {
    /// Without it the army stands about four times as wide as deep.
    std::optional<float> width;
    float elbowRoom = 1;
};

/// Adds the army to the fight in ranks that face the other half, the first recruits in front and `front` away from
/// the centre line. The ranks are spaced by the units' sizes, and close up if the half would not hold them.
void drawUp(Fight& fight, Level_Manager& catalogue, Side side, const std::vector<Recruit>& army, float front = 10,
            RankStyle style = {});

/// Two armies of `units` in all, drawn from every kind, cheap ones more often: short reach in front, long reach behind.
Fight mixedFight(Level_Manager& catalogue, int units, std::uint64_t seed);
/// The same, but red is blue's mirror image, give or take a hand's breadth as when players place them.
Fight mirroredFight(Level_Manager& catalogue, int units, std::uint64_t seed);

}  // namespace vexa
