// The room, the members, the placed units and the settlement of an online match.
#pragma once

#include "net/protocol/Prop.h"

namespace com::korvat::game::protobuf {

// The two limits are optional: an absent one means that none was sent, which is not the same as a
// limit of 0.
struct RoomInfo {
    std::int64_t roomId = 0;
    int roomTypeId = 0;
    int mapId = 0;
    Optional<int> battleResourceMax;
    Optional<int> battleUnitMax;
    VEXA_WIRE(VEXA_TAG(1, roomId), VEXA_TAG(2, roomTypeId), VEXA_TAG(3, mapId), VEXA_TAG(4, battleResourceMax),
              VEXA_TAG(5, battleUnitMax))
};

struct PlayerArmyInfo {
    int soldierId = 0;
    int soldierLevel = 0;
    VEXA_WIRE(VEXA_TAG(1, soldierId), VEXA_TAG(2, soldierLevel))
};

// One member of a room, person or computer player. The army list gives kinds and levels only;
// units on the field come as SoldierSetInfo.
struct PlayerInGame {
    std::int64_t playerId = 0;
    std::string nickName;
    int headId = 0;
    int battleScore = 0;
    std::vector<PlayerArmyInfo> playerArmyInfoes;
    bool isAI = false;
    int gameStatus = 0;
    // An int, unlike isAI, though it is named like a flag.
    int isOffLine = 0;
    Optional<std::string> guildName;
    VEXA_WIRE(VEXA_TAG(1, playerId), VEXA_TAG(2, nickName), VEXA_TAG(3, headId), VEXA_TAG(4, battleScore),
              VEXA_TAG(5, playerArmyInfoes), VEXA_TAG(6, isAI), VEXA_TAG(7, gameStatus), VEXA_TAG(8, isOffLine),
              VEXA_TAG(9, guildName))
};

// One unit on the field. Two units of the same soldierId and level are told apart by armyId, which
// CleanSoldierReq uses to remove one. The position has x and z only.
struct SoldierSetInfo {
    int armyId = 0;     // The placement id.
    int soldierId = 0;  // An Army value.
    int soldierLevel = 0;
    float xPosition = 0;
    float zPosition = 0;
    Optional<float> hitPoint;
    Optional<float> Attack;
    Optional<float> attackSpeed;
    VEXA_WIRE(VEXA_TAG(1, armyId), VEXA_TAG(2, soldierId), VEXA_TAG(3, soldierLevel), VEXA_TAG(4, xPosition),
              VEXA_TAG(5, zPosition), VEXA_TAG(6, hitPoint), VEXA_TAG(7, Attack), VEXA_TAG(8, attackSpeed))
};

// fightScore replaces the old score and is not added to it: after 100, a value of 120 means 120,
// not 220.
struct PlayerSettleInfo {
    int fightScore = 0;  // The new total.
    std::vector<Prop> Loots;
    VEXA_WIRE(VEXA_TAG(1, fightScore), VEXA_TAG(2, Loots))
};

}  // namespace com::korvat::game::protobuf
