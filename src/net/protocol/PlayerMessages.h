// Messages that open and keep the link, and that read or change a profile.
#pragma once

#include "net/protocol/Forward.h"
#include "net/protocol/PlayerRecords.h"
#include "net/protocol/ProtocolConsts.h"

namespace com::korvat::game::protobuf {

// Only localVersion is a plain member; the channel and the server's version may be left out.
struct VersionReq {
    static constexpr auto id = ProtocolConsts::PROTOCOL_CHECK_VERSION_REQ;
    using Reply = VersionResp;
    std::string localVersion;
    Optional<std::string> channelId;
    Optional<std::string> serverVersion;
    VEXA_WIRE(VEXA_TAG(1, localVersion), VEXA_TAG(2, channelId), VEXA_TAG(3, serverVersion))
};

// needUpdate is the answer itself. Url is optional even when it is true, so test for it before
// use.
struct VersionResp {
    static constexpr auto id = ProtocolConsts::PROTOCOL_CHECK_VERSION_RESP;
    bool needUpdate = false;
    Optional<std::string> Url;
    std::string Key;
    VEXA_WIRE(VEXA_TAG(1, needUpdate), VEXA_TAG(2, Url), VEXA_TAG(3, Key))
};

// Type tells how the player signs in. The struct does not tie Type to the ids: all of them are
// optional, so whoever fills it has to set those that belong to the chosen kind.
struct LoginReq {
    static constexpr auto id = ProtocolConsts::PROTOCOL_LOGIN_REQ;
    using Reply = LoginResp;
    int Type = 0;  // 1 guest, 2 account.
    Optional<std::string> phoneId;
    Optional<std::string> thirdID;
    Optional<std::string> channelId;
    Optional<std::string> Version;
    Optional<std::string> extInfo;
    VEXA_WIRE(VEXA_TAG(1, Type), VEXA_TAG(2, phoneId), VEXA_TAG(3, thirdID), VEXA_TAG(4, channelId),
              VEXA_TAG(5, Version), VEXA_TAG(6, extInfo))
};

// dataInfo may be missing, so a login can succeed without statistics. It is a record and uses
// std::optional, while single values such as dayType use Optional.
struct LoginResp {
    static constexpr auto id = ProtocolConsts::PROTOCOL_LOGIN_RESP;
    PlayerInfo Player;
    std::optional<PlayerDataInfo> dataInfo;
    Optional<bool> dayType;  // True on a holiday.
    VEXA_WIRE(VEXA_TAG(1, Player), VEXA_TAG(2, dataInfo), VEXA_TAG(3, dayType))
};

struct KeepAliveReq {
    static constexpr auto id = ProtocolConsts::PROTOCOL_PLAYER_KEEP_ALIVE_REQ;
    using Reply = KeepAliveResp;
};

struct KeepAliveResp {
    // Worked out from the request's id, where the other replies here name a constant. KeepAliveReq
    // must therefore stay defined above.
    static constexpr auto id = replyIdOf(KeepAliveReq::id);
    std::int64_t systemTime = 0;
    VEXA_WIRE(VEXA_TAG(1, systemTime))
};

// Has the same content as KeepAliveResp under an id of its own, so the time can also come without
// a request.
struct KeepAliveBDC {
    static constexpr auto id = ProtocolConsts::PROTOCOL_PLAYER_KEEP_ALIVE_BDC;
    std::int64_t systemTime = 0;
    VEXA_WIRE(VEXA_TAG(1, systemTime))
};

struct ChangePlayerNameReq {
    static constexpr auto id = ProtocolConsts::PROTOCOL_PLAYER_CHANGE_NICK_NAME_REQ;
    using Reply = ChangePlayerNameResp;
    std::string nickName;
    VEXA_WIRE(VEXA_TAG(1, nickName))
};

// Does not repeat the name. The caller has to remember what it sent, or ask for the profile again.
struct ChangePlayerNameResp {
    static constexpr auto id = ProtocolConsts::PROTOCOL_PLAYER_CHANGE_NICK_NAME_RESP;
};

// Says that something changed but not what; the new values have to be fetched, for which
// GetPlayerInfoReq exists.
struct PlayerInfoChangeBDC {
    static constexpr auto id = ProtocolConsts::PROTOCOL_PLAYER_INFO_CHANGE_BDC;
};

struct GetPlayerInfoReq {
    static constexpr auto id = ProtocolConsts::PROTOCOL_PLAYER_INFO_GET_REQ;
    using Reply = GetPlayerInfoResp;
    std::int64_t playerId = 0;
    VEXA_WIRE(VEXA_TAG(1, playerId))
};

// A whole profile in one answer. The three guild members are optional one by one, so the presence
// of one does not prove that of the others.
struct GetPlayerInfoResp {
    static constexpr auto id = ProtocolConsts::PROTOCOL_PLAYER_INFO_GET_RESP;
    PlayerInfo playerInfo;
    PlayerDataInfo playerDataInfo;
    Optional<std::string> guildName;
    // Uses the numbers of guild_right. An absent value must not be read as 0, because 0 is
    // expelled.
    Optional<int> guildRight;
    Optional<int> guildHeadId;
    VEXA_WIRE(VEXA_TAG(1, playerInfo), VEXA_TAG(2, playerDataInfo), VEXA_TAG(3, guildName), VEXA_TAG(4, guildRight),
              VEXA_TAG(5, guildHeadId))
};

struct ChangePlayerHeadReq {
    static constexpr auto id = ProtocolConsts::PROTOCOL_PLAYER_CHANGE_HEAD_REQ;
    using Reply = ChangePlayerHeadResp;
    int headId = 0;
    VEXA_WIRE(VEXA_TAG(1, headId))
};

// Like the reply to a change of name, it confirms without giving the new value back.
struct ChangePlayerHeadResp {
    static constexpr auto id = ProtocolConsts::PROTOCOL_PLAYER_CHANGE_HEAD_RESP;
};

// extInfo is one plain string to the link; no structure inside it is checked here. LoginReq can
// carry a member of the same name.
struct UploadPlayerExtInfoReq {
    static constexpr auto id = ProtocolConsts::PROTOCOL_UPLOAD_PLAYER_EXT_INFO_REQ;
    using Reply = UploadPlayerExtInfoResp;
    std::string extInfo;
    VEXA_WIRE(VEXA_TAG(1, extInfo))
};

struct UploadPlayerExtInfoResp {
    static constexpr auto id = ProtocolConsts::PROTOCOL_UPLOAD_PLAYER_EXT_INFO_RESP;
};

// Carries a number and no text, so any wording shown to the player has to come from the receiver.
struct LinkClosedBDC {
    static constexpr auto id = ProtocolConsts::PROTOCOL_LINK_CLOSE_BDC;
    int courseId = 0;
    VEXA_WIRE(VEXA_TAG(1, courseId))
};

}  // namespace com::korvat::game::protobuf
