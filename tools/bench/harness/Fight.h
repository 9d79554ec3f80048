// A battle to stage, and the report on it.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "battle/controller/BattleResult.h"
#include "data/records/Army.h"
#include "data/records/LevelDesign.h"
#include "engine/core/Math.h"

namespace vexa {

struct Recruit {
    Army kind = Army::Man;
    int level = 1;
};

struct Placement {
    Recruit recruit;
    Vec2 place{0};  // x below 0 is blue.
};

struct Fight {
    std::vector<Placement> units;
    std::uint64_t seed = 1;
    LevelDesign field = LevelDesign::Forest;
    float maxSeconds = 600;
};

struct SideReport {
    int units = 0, deaths = 0;
    int gold = 0, goldAlive = 0;
    /// All the health that its units lost, whatever they won back.
    float damageTaken = 0;
    /// `goldAlive` with each unit counted by the share of its health that is left.
    float strengthLeft = 0;

    float shareLeft() const { return gold > 0 ? strengthLeft / float(gold) : 0; }
};

struct FightReport {
    std::optional<BattleResult> result;  // For blue. Nothing if the time ran out.
    float gameSeconds = 0;
    SideReport blue, red;
    /// Of every unit's kind, place, heading, health and state.
    std::uint64_t checksum = 0;

    /// From 1, if blue has won without a scratch, to -1.
    float blueLead() const { return blue.shareLeft() - red.shareLeft(); }
};

constexpr LevelDesign battlefieldInTurn(std::size_t turn) {
    constexpr int first = int(LevelDesign::Forest), count = int(LevelDesign::Arena) - first + 1;
    return LevelDesign(first + int(turn % count));
}

}  // namespace vexa
