// Messages of an online match, from entering the room to the settlement.
#pragma once

#include "net/protocol/Forward.h"
#include "net/protocol/MatchRecords.h"
#include "net/protocol/ProtocolConsts.h"

namespace com::korvat::game::protobuf {

// Asks for a kind of room, not for a certain one. The room's own id is first known from the reply.
struct EnterRoomReq {
    static constexpr auto id = ProtocolConsts::PROTOCOL_ENTER_ROOM_REQ;
    using Reply = EnterRoomResp;
    int roomTypeId = 0;
    VEXA_WIRE(VEXA_TAG(1, roomTypeId))
};

// The full state of the room at the moment of entry. From then on changes come one by one, as in
// EnterRoomBDC and ExitRoomBDC, so a receiver builds its picture from this and then applies those.
// The room's id comes twice, here and inside roomInfo.
struct EnterRoomResp {
    static constexpr auto id = ProtocolConsts::PROTOCOL_ENTER_ROOM_RESP;
    std::int64_t roomId = 0;
    RoomInfo roomInfo;
    int roomStatus = 0;
    std::vector<PlayerInGame> Team1s;
    std::vector<PlayerInGame> Team2s;
    int teamId = 0;
    VEXA_WIRE(VEXA_TAG(1, roomId), VEXA_TAG(2, roomInfo), VEXA_TAG(3, roomStatus), VEXA_TAG(4, Team1s),
              VEXA_TAG(5, Team2s), VEXA_TAG(6, teamId))
};

// teamId is needed beside the player because PlayerInGame does not say which side it is on.
struct EnterRoomBDC {
    static constexpr auto id = ProtocolConsts::PROTOCOL_ENTER_ROOM_BDC;
    int teamId = 0;
    PlayerInGame newPlayer;
    VEXA_WIRE(VEXA_TAG(1, teamId), VEXA_TAG(2, newPlayer))
};

// Names no room, so it can only mean the one that the sender is in.
struct ExitRoomReq {
    static constexpr auto id = ProtocolConsts::PROTOCOL_EXIT_ROOM_REQ;
    using Reply = ExitRoomResp;
};

struct ExitRoomResp {
    static constexpr auto id = ProtocolConsts::PROTOCOL_EXIT_ROOM_RESP;
};

// Gives the player but not the team, so the receiver has to look for the id on both sides.
struct ExitRoomBDC {
    static constexpr auto id = ProtocolConsts::PROTOCOL_EXIT_ROOM_BDC;
    std::int64_t playerId = 0;
    VEXA_WIRE(VEXA_TAG(1, playerId))
};

// Takes one placement and also a list of them. soldierSetInfo is not optional: left unfilled, it
// still holds a record with armyId 0 and position 0, 0, which a reader must not take for a real
// unit.
struct SetSoldierReq {
    static constexpr auto id = ProtocolConsts::PROTOCOL_SET_SOLDIER_REQ;
    using Reply = SetSoldierResp;
    SoldierSetInfo soldierSetInfo;
    std::vector<SoldierSetInfo> soldierArrays;
    VEXA_WIRE(VEXA_TAG(1, soldierSetInfo), VEXA_TAG(2, soldierArrays))
};

struct SetSoldierResp {
    static constexpr auto id = ProtocolConsts::PROTOCOL_SET_SOLDIER_RESP;
};

// Repeats the members of SetSoldierReq behind a teamId, which moves their tags up by one:
// soldierSetInfo is 1 in the request and 2 here.
struct SetSoldierBDC {
    static constexpr auto id = ProtocolConsts::PROTOCOL_SET_SOLDIER_BDC;
    int teamId = 0;
    SoldierSetInfo soldierSetInfo;
    std::vector<SoldierSetInfo> soldierArrays;
    VEXA_WIRE(VEXA_TAG(1, teamId), VEXA_TAG(2, soldierSetInfo), VEXA_TAG(3, soldierArrays))
};

// armyId is the id of one placement, as in SoldierSetInfo, and not a kind of unit. Giving a
// soldierId here would name the wrong thing.
struct CleanSoldierReq {
    static constexpr auto id = ProtocolConsts::PROTOCOL_CLEAN_SOLDIER_REQ;
    using Reply = CleanSoldierResp;
    int armyId = 0;
    VEXA_WIRE(VEXA_TAG(1, armyId))
};

struct CleanSoldierResp {
    static constexpr auto id = ProtocolConsts::PROTOCOL_CLEAN_SOLDIER_RESP;
};

struct CleanSoldierBDC {
    static constexpr auto id = ProtocolConsts::PROTOCOL_CLEAN_SOLDIER_BDC;
    int teamId = 0;
    int armyId = 0;
    VEXA_WIRE(VEXA_TAG(1, teamId), VEXA_TAG(2, armyId))
};

// Clears without naming placements. The broadcast adds only the team, so each receiver has to know
// for itself which units this covers.
struct CleanRoundArmyReq {
    static constexpr auto id = ProtocolConsts::PROTOCOL_CLEAN_ROUND_ARMY_REQ;
    using Reply = CleanRoundArmyResp;
};

struct CleanRoundArmyResp {
    static constexpr auto id = ProtocolConsts::PROTOCOL_CLEAN_ROUND_ARMY_RESP;
};

struct CleanRoundArmyBDC {
    static constexpr auto id = ProtocolConsts::PROTOCOL_CLEAN_ROUND_ARMY_BDC;
    int teamId = 0;
    VEXA_WIRE(VEXA_TAG(1, teamId))
};

struct GamePrepareReq {
    static constexpr auto id = ProtocolConsts::PROTOCOL_GAME_PREPARE_REQ;
    using Reply = GamePrepareResp;
};

struct GamePrepareResp {
    static constexpr auto id = ProtocolConsts::PROTOCOL_GAME_PREPARE_RESP;
};

// Carries no flag, only the player, so it can report readiness but not take it back.
struct GamePrepareBDC {
    static constexpr auto id = ProtocolConsts::PROTOCOL_GAME_PREPARE_BDC;
    std::int64_t playerId = 0;
    VEXA_WIRE(VEXA_TAG(1, playerId))
};

// Here the seconds are a plain member; in GameStartBDC they are optional and may be missing.
struct GameStartCountDownBDC {
    static constexpr auto id = ProtocolConsts::PROTOCOL_GAME_START_COUNT_DOWN_BDC;
    int secondCount = 0;
    VEXA_WIRE(VEXA_TAG(1, secondCount))
};

// The defaults have a meaning: a request sent unfilled reports a draw with no stars, so teamId
// must be set whenever a side has won.
struct GameResultUploadReq {
    static constexpr auto id = ProtocolConsts::PROTOCOL_UPLOAD_GAME_RESULT_REQ;
    using Reply = GameResultUploadResp;
    int teamId = 0;  // The winner; 0 for a draw.
    int starCount = 0;
    VEXA_WIRE(VEXA_TAG(1, teamId), VEXA_TAG(2, starCount))
};

struct GameResultUploadResp {
    static constexpr auto id = ProtocolConsts::PROTOCOL_UPLOAD_GAME_RESULT_RESP;
};

// Holds a single settlement, and PlayerSettleInfo has no player id, so it can only be read as the
// receiver's own.
struct GameSettleReportBDC {
    static constexpr auto id = ProtocolConsts::PROTOCOL_GAME_SETTLE_BDC;
    int winTeamId = 0;
    PlayerSettleInfo playerSettleInfo;
    VEXA_WIRE(VEXA_TAG(1, winTeamId), VEXA_TAG(2, playerSettleInfo))
};

// Has the same shape as ExitRoomBDC, a bare playerId; only the message id tells the two apart.
struct PlayerAFKBDC {
    static constexpr auto id = ProtocolConsts::PROTOCOL_PLAYER_AFK_BDC;
    std::int64_t playerId = 0;
    VEXA_WIRE(VEXA_TAG(1, playerId))
};

struct GameStartBDC {
    static constexpr auto id = ProtocolConsts::PROTOCOL_GAME_START_BDC;
    Optional<int> secondCount;
    VEXA_WIRE(VEXA_TAG(1, secondCount))
};

// Gives neither a reason nor a winner; the result comes in GameSettleReportBDC.
struct GameStopBDC {
    static constexpr auto id = ProtocolConsts::PROTOCOL_GAME_STOP_BDC;
};

}  // namespace com::korvat::game::protobuf
