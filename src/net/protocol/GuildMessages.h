// Messages about guilds, their members and applications.
#pragma once

#include "net/protocol/Forward.h"
#include "net/protocol/PlayerRecords.h"
#include "net/protocol/ProtocolConsts.h"

namespace com::korvat::game::protobuf {

// Has no fields and therefore no VEXA_WIRE: walk() passes over an empty type, and the request goes
// out as a tag of length 0. makeRequest copies `id` into protocolId. Reply names the type that
// answers, which only has to be declared at this point.
struct GetPlayerGuildInfoReq {
    static constexpr auto id = ProtocolConsts::PROTOCOL_GUILD_INFO_GET_REQ;
    using Reply = GetPlayerGuildInfoResp;
};

struct GetPlayerGuildInfoResp {
    static constexpr auto id = ProtocolConsts::PROTOCOL_GUILD_INFO_GET_RESP;
    // May be missing, unlike the plain guildInfo of CreateGuildResp, so test it before use.
    std::optional<GuildInfo> guildInfo;
    // An absent right and a right of 0 stay distinct here.
    Optional<int> guildRight;
    VEXA_WIRE(VEXA_TAG(1, guildInfo), VEXA_TAG(2, guildRight))
};

struct GetGuildMemberInfoReq {
    static constexpr auto id = ProtocolConsts::PROTOCOL_GUILD_MEMBER_INFO_GET_REQ;
    using Reply = GetGuildMemberInfoResp;
    std::int64_t guildId = 0;
    VEXA_WIRE(VEXA_TAG(1, guildId))
};

struct GetGuildMemberInfoResp {
    static constexpr auto id = ProtocolConsts::PROTOCOL_GUILD_MEMBER_INFO_GET_RESP;
    // One entry with tag 1 per member. An empty list leaves no bytes, so the receiver cannot tell
    // it from a list left out.
    std::vector<GuildMemberInfo> memberInfos;
    VEXA_WIRE(VEXA_TAG(1, memberInfos))
};

struct CreateGuildReq {
    static constexpr auto id = ProtocolConsts::PROTOCOL_GUILD_CREATE_REQ;
    using Reply = CreateGuildResp;
    // All three members are plain and go out even when empty or 0. The texts must be UTF-8, or
    // decodeRequest refuses the whole envelope.
    std::string guildName;
    std::string guildManifesto;
    int guildHeadId = 0;
    VEXA_WIRE(VEXA_TAG(1, guildName), VEXA_TAG(2, guildManifesto), VEXA_TAG(3, guildHeadId))
};

struct CreateGuildResp {
    static constexpr auto id = ProtocolConsts::PROTOCOL_GUILD_CREATE_RESP;
    GuildInfo guildInfo;
    VEXA_WIRE(VEXA_TAG(1, guildInfo))
};

struct ChangeGuildInfoReq {
    static constexpr auto id = ProtocolConsts::PROTOCOL_GUILD_INFO_CHANGE_REQ;
    using Reply = ChangeGuildInfoResp;
    std::int64_t guildId = 0;
    // Of these three, only those that are set go on the wire: with guildHeadId alone set, fields 1
    // and 4 are written, and 2 and 3 are not.
    Optional<std::string> guildManifesto;
    Optional<std::string> guildAnnouncement;
    Optional<int> guildHeadId;
    VEXA_WIRE(VEXA_TAG(1, guildId), VEXA_TAG(2, guildManifesto), VEXA_TAG(3, guildAnnouncement),
              VEXA_TAG(4, guildHeadId))
};

// Carries no data; the outcome is in the envelope's Result.
struct ChangeGuildInfoResp {
    static constexpr auto id = ProtocolConsts::PROTOCOL_GUILD_INFO_CHANGE_RESP;
};

// Tells only that it happened: the announcement's text is not in it and has to come from another
// message.
struct GuildAnnouncementBDC {
    static constexpr auto id = ProtocolConsts::PROTOCOL_GUILD_ANNOUNCEMENT_CHANGE_BDC;
};

struct ChangeGuildMemberRightReq {
    static constexpr auto id = ProtocolConsts::PROTOCOL_GUILD_MEMBER_RIGHT_CHANGE_REQ;
    using Reply = ChangeGuildMemberRightResp;
    std::int64_t guildId = 0;
    std::int64_t memberId = 0;
    // Starts at 0 and keeps that if the field is missing on the wire. As 0 is the value that
    // expels, set it explicitly in each request.
    int rightLevel = 0;  // 1 to 4; 0 expels.
    VEXA_WIRE(VEXA_TAG(1, guildId), VEXA_TAG(2, memberId), VEXA_TAG(3, rightLevel))
};

struct ChangeGuildMemberRightResp {
    static constexpr auto id = ProtocolConsts::PROTOCOL_GUILD_MEMBER_RIGHT_CHANGE_RESP;
};

// Names neither the guild, nor the member, nor the new level.
struct GuildMemberRightChangeBDC {
    static constexpr auto id = ProtocolConsts::PROTOCOL_GUILD_MEMBER_RIGHT_CHANGE_BDC;
};

struct GetRecommendGuildReq {
    static constexpr auto id = ProtocolConsts::PROTOCOL_GUILD_INFO_RECOMMEND_REQ;
    using Reply = GetRecommendGuildResp;
};

struct GetRecommendGuildResp {
    static constexpr auto id = ProtocolConsts::PROTOCOL_GUILD_INFO_RECOMMEND_RESP;
    std::vector<GuildInfo> guildInfos;
    VEXA_WIRE(VEXA_TAG(1, guildInfos))
};

struct SearchGuildReq {
    static constexpr auto id = ProtocolConsts::PROTOCOL_GUILD_INFO_SEARCH_REQ;
    using Reply = SearchGuildResp;
    std::string guildName;
    VEXA_WIRE(VEXA_TAG(1, guildName))
};

struct SearchGuildResp {
    static constexpr auto id = ProtocolConsts::PROTOCOL_GUILD_INFO_SEARCH_RESP;
    std::vector<GuildInfo> guildInfos;
    VEXA_WIRE(VEXA_TAG(1, guildInfos))
};

struct JoinGuildReq {
    static constexpr auto id = ProtocolConsts::PROTOCOL_GUILD_JOIN_REQ;
    using Reply = JoinGuildResp;
    std::int64_t guildId = 0;
    VEXA_WIRE(VEXA_TAG(1, guildId))
};

struct JoinGuildResp {
    static constexpr auto id = ProtocolConsts::PROTOCOL_GUILD_JOIN_RESP;
};

struct JoinGuildBDC {
    static constexpr auto id = ProtocolConsts::PROTOCOL_GUILD_JOIN_BDC;
};

struct ApproveJoinGuildReq {
    static constexpr auto id = ProtocolConsts::PROTOCOL_GUILD_APPROVE_REQ;
    using Reply = ApproveJoinGuildResp;
    std::int64_t guildId = 0;
    std::int64_t userId = 0;
    // The default, and what a missing field decodes to, is the refusal, so agreement has to be set
    // explicitly.
    int approveType = 0;  // 1 agrees, 0 refuses.
    VEXA_WIRE(VEXA_TAG(1, guildId), VEXA_TAG(2, userId), VEXA_TAG(3, approveType))
};

struct ApproveJoinGuildResp {
    static constexpr auto id = ProtocolConsts::PROTOCOL_GUILD_APPROVE_RESP;
};

struct ApproveJoinGuildBDC {
    static constexpr auto id = ProtocolConsts::PROTOCOL_GUILD_APPROVE_PASS_BDC;
};

// Unlike GetGuildMemberInfoReq, it has no guildId, so nothing in the message says whose
// applications are meant.
struct GetJoinGuildRequestListReq {
    static constexpr auto id = ProtocolConsts::PROTOCOL_GUILD_GET_JOIN_REQUEST_LIST_REQ;
    using Reply = GetJoinGuildRequestListResp;
};

struct GetJoinGuildRequestListResp {
    static constexpr auto id = ProtocolConsts::PROTOCOL_GUILD_GET_JOIN_REQUEST_LIST_RESP;
    // Applicants use the same record as members, so a change to GuildMemberInfo reaches this list
    // as well as GetGuildMemberInfoResp.
    std::vector<GuildMemberInfo> reqLists;
    VEXA_WIRE(VEXA_TAG(1, reqLists))
};

struct QuitGuildReq {
    static constexpr auto id = ProtocolConsts::PROTOCOL_GUILD_QUIT_REQ;
    using Reply = QuitGuildResp;
};

struct QuitGuildResp {
    static constexpr auto id = ProtocolConsts::PROTOCOL_GUILD_QUIT_RESP;
};

// Names no guild, like QuitGuildReq, so on the wire the two differ only by protocolId and by slot
// tag, 51 for quitting and 52 here.
struct DisbandGuildReq {
    static constexpr auto id = ProtocolConsts::PROTOCOL_GUILD_DISBAND_REQ;
    using Reply = DisbandGuildResp;
};

struct DisbandGuildResp {
    static constexpr auto id = ProtocolConsts::PROTOCOL_GUILD_DISBAND_RESP;
};

}  // namespace com::korvat::game::protobuf
