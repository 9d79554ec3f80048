// Messages about cards, props, chests, level grades, missions and the medal track.
#pragma once

#include "net/protocol/Forward.h"
#include "net/protocol/LobbyRecords.h"
#include "net/protocol/ProtocolConsts.h"

namespace com::korvat::game::protobuf {

// Has no player id, so it can only ask for the sender's own cards.
struct GetPlayerCardListReq {
    static constexpr auto id = ProtocolConsts::PROTOCOL_GET_PLAYER_CARD_INFO_REQ;
    using Reply = GetPlayerCardListResp;
};

struct GetPlayerCardListResp {
    static constexpr auto id = ProtocolConsts::PROTOCOL_GET_PLAYER_CARD_INFO_RESP;
    std::vector<PlayerCardInfo> playerCardLists;
    VEXA_WIRE(VEXA_TAG(1, playerCardLists))
};

// Names the card but neither the level wanted nor the price, so both are for the server to settle.
struct UpGradePlayerCardReq {
    static constexpr auto id = ProtocolConsts::PROTOCOL_UPGRADE_PLAYER_CARD_REQ;
    using Reply = UpGradePlayerCardResp;
    int cardId = 0;
    VEXA_WIRE(VEXA_TAG(1, cardId))
};

// Does not tell the new level; a caller that shows it has to work it out or fetch the card list
// again.
struct UpGradePlayerCardResp {
    static constexpr auto id = ProtocolConsts::PROTOCOL_UPGRADE_PLAYER_CARD_RESP;
};

// A list, since one event may unlock several cards. It holds ids only, where GetPlayerCardListResp
// has levels too.
struct NewCardBDC {
    static constexpr auto id = ProtocolConsts::PROTOCOL_UNLOCK_CARD_BDC;
    std::vector<int> cardIdLists;
    VEXA_WIRE(VEXA_TAG(1, cardIdLists))
};

struct GetPlayerPropListReq {
    static constexpr auto id = ProtocolConsts::PROTOCOL_GET_PLAYER_PROP_INFO_REQ;
    using Reply = GetPlayerPropListResp;
};

// Uses the same Prop type as the reward lists, so a holding and a reward have the same shape.
struct GetPlayerPropListResp {
    static constexpr auto id = ProtocolConsts::PROTOCOL_GET_PLAYER_PROP_INFO_RESP;
    std::vector<Prop> propLists;
    VEXA_WIRE(VEXA_TAG(1, propLists))
};

struct GetPlayerTreasureQueueReq {
    static constexpr auto id = ProtocolConsts::PROTOCOL_GET_PLAYER_TREASURE_INFO_REQ;
    using Reply = GetPlayerTreasureQueueResp;
};

// The list need not be read by position: each entry carries its own slot number in Location.
struct GetPlayerTreasureQueueResp {
    static constexpr auto id = ProtocolConsts::PROTOCOL_GET_PLAYER_TREASURE_INFO_RESP;
    std::vector<PlayerTreasureInfo> treasureLists;
    VEXA_WIRE(VEXA_TAG(1, treasureLists))
};

// Location counts from 1, so the default 0 names no slot and has to be replaced before sending.
// The default Type of 0 is likewise neither of the listed values.
struct OpenPlayerTreasureReq {
    static constexpr auto id = ProtocolConsts::PROTOCOL_OPEN_PLAYER_TREASURE_REQ;
    using Reply = OpenPlayerTreasureResp;
    int Location = 0;
    int Type = 0;  // 1 starts or opens, 3 opens at once for diamonds.
    VEXA_WIRE(VEXA_TAG(1, Location), VEXA_TAG(2, Type))
};

// One reply serves both a started wait and an opened chest, because Type 1 may lead to either. The
// time may therefore be absent and Rewards may be empty. The member is spelled exceptedTime here
// and expectedTime in PlayerTreasureInfo, so a search for one misses the other.
struct OpenPlayerTreasureResp {
    static constexpr auto id = ProtocolConsts::PROTOCOL_OPEN_PLAYER_TREASURE_RESP;
    Optional<std::int64_t> exceptedTime;
    std::vector<Prop> Rewards;
    VEXA_WIRE(VEXA_TAG(1, exceptedTime), VEXA_TAG(2, Rewards))
};

// Reports one finished level. The stars are the sender's own count, and the members match
// PlayerGameLevelGradeInfo tag for tag.
struct UploadPlayerGameLevelGradeReq {
    static constexpr auto id = ProtocolConsts::PROTOCOL_UPLOAD_GAME_LEVEL_GRADE_REQ;
    using Reply = UploadPlayerGameLevelGradeResp;
    int gameLevelType = 0;
    int gameLevelId = 0;
    int starCount = 0;
    VEXA_WIRE(VEXA_TAG(1, gameLevelType), VEXA_TAG(2, gameLevelId), VEXA_TAG(3, starCount))
};

// Brings rewards but not the grade that was kept, so the caller must not take its own starCount as
// confirmed by this.
struct UploadPlayerGameLevelGradeResp {
    static constexpr auto id = ProtocolConsts::PROTOCOL_UPLOAD_GAME_LEVEL_GRADE_RESP;
    std::vector<Prop> Rewards;
    VEXA_WIRE(VEXA_TAG(1, Rewards))
};

struct GetPlayerGameLevelGradeInfoReq {
    static constexpr auto id = ProtocolConsts::PROTOCOL_GET_PLAYER_GAME_LEVEL_GRADE_REQ;
    using Reply = GetPlayerGameLevelGradeInfoResp;
};

struct GetPlayerGameLevelGradeInfoResp {
    static constexpr auto id = ProtocolConsts::PROTOCOL_GET_PLAYER_GAME_LEVEL_GRADE_RESP;
    std::vector<PlayerGameLevelGradeInfo> gradeInfos;
    VEXA_WIRE(VEXA_TAG(1, gradeInfos))
};

// Fetches the missions themselves, without any player's progress; GetPlayerMissionInfoReq fetches
// that. A mission list on screen needs both answers.
struct GetAllMissionInfoReq {
    static constexpr auto id = ProtocolConsts::PROTOCOL_GET_ALL_MISSION_INFO_REQ;
    using Reply = GetAllMissionInfoResp;
};

struct GetAllMissionInfoResp {
    static constexpr auto id = ProtocolConsts::PROTOCOL_GET_ALL_MISSION_INFO_RESP;
    std::vector<MissionInfo> missionInfos;
    VEXA_WIRE(VEXA_TAG(1, missionInfos))
};

struct GetPlayerMissionInfoReq {
    static constexpr auto id = ProtocolConsts::PROTOCOL_GET_PLAYER_MISSION_INFO_REQ;
    using Reply = GetPlayerMissionInfoResp;
};

struct GetPlayerMissionInfoResp {
    static constexpr auto id = ProtocolConsts::PROTOCOL_GET_PLAYER_MISSION_INFO_RESP;
    // The name is singular, but this is a list with one entry per mission, to be matched by
    // missionId.
    std::vector<PlayerMissionStatus> playerMissionStatus;
    VEXA_WIRE(VEXA_TAG(1, playerMissionStatus))
};

// Asks for the rewards of one mission by id. It sends no progress, so the decision rests on what
// the server has recorded.
struct GetPlayerMissionRewardsReq {
    static constexpr auto id = ProtocolConsts::PROTOCOL_GET_PLAYER_MISSION_REWARDS_REQ;
    using Reply = GetPlayerMissionRewardsResp;
    int missionId = 0;
    VEXA_WIRE(VEXA_TAG(1, missionId))
};

// Repeats the missionId, so the answer can be matched to its mission even if the caller kept
// nothing.
struct GetPlayerMissionRewardsResp {
    static constexpr auto id = ProtocolConsts::PROTOCOL_GET_PLAYER_MISSION_REWARDS_RESP;
    int missionId = 0;
    std::vector<Prop> Rewards;
    VEXA_WIRE(VEXA_TAG(1, missionId), VEXA_TAG(2, Rewards))
};

// Takes one entry's reward. Its name is close to GetPlayerMonthCardRewardsInfoReq, which only
// lists the entries.
struct GetPlayerMonthCardRewardReq {
    static constexpr auto id = ProtocolConsts::PROTOCOL_GET_PLAYER_MONTH_CARD_REWARDS_REQ;
    using Reply = GetPlayerMonthCardRewardResp;
    int Type = 0;
    int Day = 0;
    VEXA_WIRE(VEXA_TAG(1, Type), VEXA_TAG(2, Day))
};

// Unlike the mission reply it does not repeat what was asked for; the caller has to remember Type
// and Day to mark the right entry.
struct GetPlayerMonthCardRewardResp {
    static constexpr auto id = ProtocolConsts::PROTOCOL_GET_PLAYER_MONTH_CARD_REWARDS_RESP;
    std::vector<Prop> Rewards;
    VEXA_WIRE(VEXA_TAG(1, Rewards))
};

struct GetPlayerMonthCardRewardsInfoReq {
    static constexpr auto id = ProtocolConsts::PROTOCOL_GET_PLAYER_MONTH_CARD_REWARDS_INFO_REQ;
    using Reply = GetPlayerMonthCardRewardsInfoResp;
};

// Sends the star count together with the entries, so both describe the same moment. Each entry has
// its own Status, which saves the reader from deriving it from the stars.
struct GetPlayerMonthCardRewardsInfoResp {
    static constexpr auto id = ProtocolConsts::PROTOCOL_GET_PLAYER_MONTH_CARD_REWARDS_INFO_RESP;
    int starCount = 0;
    std::vector<PlayerMonthCardRewardsInfo> Infos;
    VEXA_WIRE(VEXA_TAG(1, starCount), VEXA_TAG(2, Infos))
};

}  // namespace com::korvat::game::protobuf
