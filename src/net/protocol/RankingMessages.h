// Messages about rankings, the rank-reward track, the sign-in and the event.
#pragma once

#include "net/protocol/Forward.h"
#include "net/protocol/LobbyRecords.h"
#include "net/protocol/ProtocolConsts.h"

namespace com::korvat::game::protobuf {

// `Reply` names the struct that answers this request. That struct is defined only further down, so
// its forward declaration has to come before this line.
struct GetPlayerRankListReq {
    static constexpr auto id = ProtocolConsts::PROTOCOL_RANK_PLAYER_REQ;
    using Reply = GetPlayerRankListResp;
    int rankType = 0;
    VEXA_WIRE(VEXA_TAG(1, rankType))
};

struct GetPlayerRankListResp {
    static constexpr auto id = ProtocolConsts::PROTOCOL_RANK_PLAYER_RESP;
    // A plain member, so the codec counts it as required, unlike the `rankInfo` of the guild reply
    // below.
    PlayerRankInfo rankInfo;
    std::vector<PlayerRankInfo> rankLists;
    VEXA_WIRE(VEXA_TAG(1, rankInfo), VEXA_TAG(2, rankLists))
};

// Without a `VEXA_WIRE` line there is no `wireFields()`: the request has no fields and is told
// apart by its id alone.
struct GetGuildRankListReq {
    static constexpr auto id = ProtocolConsts::PROTOCOL_RANK_GUILD_REQ;
    using Reply = GetGuildRankListResp;
};

struct GetGuildRankListResp {
    static constexpr auto id = ProtocolConsts::PROTOCOL_RANK_GUILD_RESP;
    // May be missing from the reply. This is a `std::optional` and not the `Optional` of Wire.h,
    // so it has no default to read: test it before dereferencing.
    std::optional<GuildRankInfo> rankInfo;
    std::vector<GuildRankInfo> rankLists;
    VEXA_WIRE(VEXA_TAG(1, rankInfo), VEXA_TAG(2, rankLists))
};

struct GetRankRewardReq {
    static constexpr auto id = ProtocolConsts::PROTOCOL_GET_RANK_REWARDS_REQ;
    using Reply = GetRankRewardResp;
    // A plain int has no absent state, so a score of 0 is a value like any other and not a missing
    // one.
    int battleScore = 0;
    VEXA_WIRE(VEXA_TAG(1, battleScore))
};

struct GetRankRewardResp {
    static constexpr auto id = ProtocolConsts::PROTOCOL_GET_RANK_REWARDS_RESP;
    std::vector<Prop> Rewards;
    VEXA_WIRE(VEXA_TAG(1, Rewards))
};

struct GetPlayerRankRewardInfoReq {
    static constexpr auto id = ProtocolConsts::PROTOCOL_GET_PLAYER_RANK_REWARDS_INFO_REQ;
    using Reply = GetPlayerRankRewardInfoResp;
};

struct GetPlayerRankRewardInfoResp {
    static constexpr auto id = ProtocolConsts::PROTOCOL_GET_PLAYER_RANK_REWARDS_INFO_RESP;
    // A repeated field is marked `Presence::Optional` by `tagged`, so a reply without entries is
    // valid and leaves this empty.
    std::vector<int> rankRewardReceiveds;
    VEXA_WIRE(VEXA_TAG(1, rankRewardReceiveds))
};

struct GetPlayerRankMileStoneGiftInfoReq {
    static constexpr auto id = ProtocolConsts::PROTOCOL_GET_PLAYER_RANK_MILESTONE_GIFT_REQ;
    using Reply = GetPlayerRankMileStoneGiftInfoResp;
};

struct GetPlayerRankMileStoneGiftInfoResp {
    static constexpr auto id = ProtocolConsts::PROTOCOL_GET_PLAYER_RANK_MILESTONE_GIFT_RESP;
    // The same record type as in the shop's `GetShopItemInfoResp`, so a change to `MallInfo`
    // affects both replies.
    std::vector<MallInfo> mallLists;
    VEXA_WIRE(VEXA_TAG(1, mallLists))
};

struct GetPlayerSignInfoReq {
    static constexpr auto id = ProtocolConsts::PROTOCOL_GET_PLAYER_SIGN_INFO_REQ;
    using Reply = GetPlayerSignInfoResp;
};

struct GetPlayerSignInfoResp {
    static constexpr auto id = ProtocolConsts::PROTOCOL_GET_PLAYER_SIGN_INFO_RESP;
    std::vector<PlayerSignInfo> signInfoes;
    VEXA_WIRE(VEXA_TAG(1, signInfoes))
};

struct GetPlayerActivityInfoReq {
    static constexpr auto id = ProtocolConsts::PROTOCOL_GET_PLAYER_ACTIVITY_INFO_REQ;
    using Reply = GetPlayerActivityInfoResp;
};

struct GetPlayerActivityInfoResp {
    static constexpr auto id = ProtocolConsts::PROTOCOL_GET_PLAYER_ACTIVITY_INFO_RESP;
    // Empty when the reply brings no activity; check it before use.
    std::optional<ActivityInfo> activityInfo;
    VEXA_WIRE(VEXA_TAG(1, activityInfo))
};

struct ExchangeActivityRewardReq {
    static constexpr auto id = ProtocolConsts::PROTOCOL_EXCHANGE_ACTIVITY_REWARD_REQ;
    using Reply = ExchangeActivityRewardResp;
    int activityId = 0;
    // Each entry is a `Prop`, whose `Num` may be absent and then reads as 0. Set the amount
    // explicitly when filling this list.
    std::vector<Prop> Exchanges;
    VEXA_WIRE(VEXA_TAG(1, activityId), VEXA_TAG(2, Exchanges))
};

struct ExchangeActivityRewardResp {
    static constexpr auto id = ProtocolConsts::PROTOCOL_EXCHANGE_ACTIVITY_REWARD_RESP;
    std::vector<Prop> Rewards;
    VEXA_WIRE(VEXA_TAG(1, Rewards))
};

// It has no fields, so the request cannot say which sign-in entry it is about.
struct ReissueSignReq {
    static constexpr auto id = ProtocolConsts::PROTOCOL_REISSUE_SIGN_REQ;
    using Reply = ReissueSignResp;
};

struct ReissueSignResp {
    static constexpr auto id = ProtocolConsts::PROTOCOL_REISSUE_SIGN_RESP;
    std::vector<Prop> Rewards;
    VEXA_WIRE(VEXA_TAG(1, Rewards))
};

// Unlike `GetRankRewardReq` it names no score. The two replies have the same layout, one `Prop`
// list at tag 1, and differ only in their ids.
struct GetAllRankRewardReq {
    static constexpr auto id = ProtocolConsts::PROTOCOL_GET_ALL_RANK_REWARD_REQ;
    using Reply = GetAllRankRewardResp;
};

struct GetAllRankRewardResp {
    static constexpr auto id = ProtocolConsts::PROTOCOL_GET_ALL_RANK_REWARD_RESP;
    std::vector<Prop> Rewards;
    VEXA_WIRE(VEXA_TAG(1, Rewards))
};

}  // namespace com::korvat::game::protobuf
