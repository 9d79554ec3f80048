// Players and guilds as the server describes them.
#pragma once

#include "net/protocol/Wire.h"

namespace com::korvat::game::protobuf {

// The short description of a player that goes into profiles, chat and guild lists. The id is
// called userId here and playerId in PlayerDataInfo.
struct PlayerInfo {
    std::int64_t userId = 0;
    std::string nickName;
    int headId = 0;
    int battleScore = 0;
    std::int64_t createTime = 0;
    bool isNew = false;
    // Has three cases: absent says nothing, 0 means online, and any other value is a time.
    // Treating absent as 0 would show the player as online.
    Optional<std::int64_t> offLineTime;  // 0 while the player is online.
    Optional<std::int64_t> guildId;
    VEXA_WIRE(VEXA_TAG(1, userId), VEXA_TAG(2, nickName), VEXA_TAG(3, headId), VEXA_TAG(4, battleScore),
              VEXA_TAG(5, createTime), VEXA_TAG(6, isNew), VEXA_TAG(7, offLineTime), VEXA_TAG(8, guildId))
};

// Totals and best values, not rates. A share of wins must be worked out by the reader, who has to
// allow for a battleTotalCount of 0 in a new player.
struct PlayerDataInfo {
    std::int64_t playerId = 0;
    int battleTotalCount = 0;
    int battleWinCount = 0;
    int battlePerfectWinCount = 0;
    int gameLevelMax = 0;
    int battleScoreMax = 0;
    int gameLevelTotalStar = 0;
    int cardTotalCount = 0;
    int cardTotalLevel = 0;
    Optional<int> onlineTime;  // Seconds played today.
    VEXA_WIRE(VEXA_TAG(1, playerId), VEXA_TAG(2, battleTotalCount), VEXA_TAG(3, battleWinCount),
              VEXA_TAG(4, battlePerfectWinCount), VEXA_TAG(5, gameLevelMax), VEXA_TAG(6, battleScoreMax),
              VEXA_TAG(7, gameLevelTotalStar), VEXA_TAG(8, cardTotalCount), VEXA_TAG(9, cardTotalLevel),
              VEXA_TAG(10, onlineTime))
};

// Sent with each NewChatMessageBDC. The statistics are optional here, so code that opens a profile
// from chat must cope without them.
struct PlayerChatInfo {
    PlayerInfo playerInfo;
    Optional<std::string> guildName;
    Optional<int> memberRight;
    std::optional<PlayerDataInfo> playerDataInfo;
    VEXA_WIRE(VEXA_TAG(1, playerInfo), VEXA_TAG(2, guildName), VEXA_TAG(3, memberRight), VEXA_TAG(4, playerDataInfo))
};

// Names the president by id and by name, so a guild can be shown without its member list. The
// announcement is optional, the manifesto is not.
struct GuildInfo {
    std::int64_t guildId = 0;
    std::string guildName;
    int guildHeadId = 0;
    std::string guildManifesto;
    std::int64_t guildPresidentId = 0;
    std::string guildPresidentName;
    int guildMemberCount = 0;
    Optional<std::string> guildAnnouncement;
    VEXA_WIRE(VEXA_TAG(1, guildId), VEXA_TAG(2, guildName), VEXA_TAG(3, guildHeadId), VEXA_TAG(4, guildManifesto),
              VEXA_TAG(5, guildPresidentId), VEXA_TAG(6, guildPresidentName), VEXA_TAG(7, guildMemberCount),
              VEXA_TAG(8, guildAnnouncement))
};

// Unlike PlayerChatInfo, dataInfo is a plain member here, so it exists even when nothing was
// filled in. memberRight follows guild_right: 3 and 4 pass isOfficer, 2 does not.
struct GuildMemberInfo {
    std::int64_t memberId = 0;
    int memberRight = 0;
    PlayerInfo playerInfo;
    PlayerDataInfo dataInfo;
    VEXA_WIRE(VEXA_TAG(1, memberId), VEXA_TAG(2, memberRight), VEXA_TAG(3, playerInfo), VEXA_TAG(4, dataInfo))
};

}  // namespace com::korvat::game::protobuf
