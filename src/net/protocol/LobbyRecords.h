// What the lobby lists: cards, chests, grades, missions, tracks, shop items, mail, rankings and the event.
#pragma once

#include "net/protocol/Prop.h"

namespace com::korvat::game::protobuf {

// One owned card. GetPlayerCardListResp sends these with levels, while NewCardBDC sends bare ids,
// so a newly unlocked card arrives without its level.
struct PlayerCardInfo {
    int cardId = 0;  // An Army value.
    int cardLevel = 0;
    VEXA_WIRE(VEXA_TAG(1, cardId), VEXA_TAG(2, cardLevel))
};

// One chest slot, with its state and its wait. Status 2 covers both a running wait and a finished
// one, so Status alone does not tell whether the chest can be opened. OpenPlayerTreasureReq names
// a chest by Location, not by propId.
struct PlayerTreasureInfo {
    int Location = 0;  // The slot, from 1.
    int propId = 0;
    int Status = 0;  // 1 locked, 2 unlocking or ready.
    Optional<std::int64_t> expectedTime;
    Optional<std::int64_t> startTime;
    Optional<int> reduceCount;  // Videos that may still shorten the wait.
    VEXA_WIRE(VEXA_TAG(1, Location), VEXA_TAG(2, propId), VEXA_TAG(3, Status), VEXA_TAG(4, expectedTime),
              VEXA_TAG(5, startTime), VEXA_TAG(6, reduceCount))
};

// A level is named by gameLevelType and gameLevelId together; neither is enough alone.
// UploadPlayerGameLevelGradeReq has the same three members under the same tags.
struct PlayerGameLevelGradeInfo {
    int gameLevelType = 0;
    int gameLevelId = 0;
    int starCount = 0;
    VEXA_WIRE(VEXA_TAG(1, gameLevelType), VEXA_TAG(2, gameLevelId), VEXA_TAG(3, starCount))
};

// The fixed half of a mission: its text, goal and rewards. A player's own state comes separately
// as PlayerMissionStatus, and missionId joins the two.
struct MissionInfo {
    int missionId = 0;
    int effectType = 0;
    int missionType = 0;
    std::string Title;
    Optional<std::string> Desc;
    int requiredGoal = 0;
    std::vector<Prop> Rewards;
    VEXA_WIRE(VEXA_TAG(1, missionId), VEXA_TAG(2, effectType), VEXA_TAG(3, missionType), VEXA_TAG(4, Title),
              VEXA_TAG(5, Desc), VEXA_TAG(6, requiredGoal), VEXA_TAG(7, Rewards))
};

// The changing half of a mission. It holds no goal or title, so showing progress as a share needs
// the MissionInfo with the same missionId.
struct PlayerMissionStatus {
    int missionId = 0;
    int Progress = 0;
    bool Completed = false;
    VEXA_WIRE(VEXA_TAG(1, missionId), VEXA_TAG(2, Progress), VEXA_TAG(3, Completed))
};

// Type and Day together name one entry; GetPlayerMonthCardRewardReq sends the same pair to ask for
// its reward.
struct PlayerMonthCardRewardsInfo {
    int Type = 0;
    int Day = 0;
    int Status = 0;
    std::vector<Prop> Rewards;
    VEXA_WIRE(VEXA_TAG(1, Type), VEXA_TAG(2, Day), VEXA_TAG(3, Status), VEXA_TAG(4, Rewards))
};

// Like PlayerMonthCardRewardsInfo but without Type, so the tags move down by one: Day is 1 here
// and 2 there. The two cannot stand in for each other on the link.
struct PlayerSignInfo {
    int Day = 0;
    int Status = 0;
    std::vector<Prop> Rewards;
    VEXA_WIRE(VEXA_TAG(1, Day), VEXA_TAG(2, Status), VEXA_TAG(3, Rewards))
};

// One shop item. What it takes and what it gives are separate lists of Prop, so one item can have
// several costs and several goods.
struct MallInfo {
    int mallId = 0;
    int typeId = 0;
    std::string Name;
    std::string Desc;
    std::vector<Prop> Costs;
    std::vector<Prop> Goods;
    std::vector<Prop> Extras;
    std::int64_t expiredTime = 0;
    Optional<std::string> kvPayPoint;
    int Location = 0;
    std::vector<Prop> firstExtras;
    Optional<int> battleScore;
    Optional<std::string> Tip;
    VEXA_WIRE(VEXA_TAG(1, mallId), VEXA_TAG(2, typeId), VEXA_TAG(3, Name), VEXA_TAG(4, Desc), VEXA_TAG(5, Costs),
              VEXA_TAG(6, Goods), VEXA_TAG(7, Extras), VEXA_TAG(8, expiredTime), VEXA_TAG(9, kvPayPoint),
              VEXA_TAG(10, Location), VEXA_TAG(11, firstExtras), VEXA_TAG(12, battleScore), VEXA_TAG(13, Tip))
};

// emailId and emailType are what ReadEmailReq and ReceiveEmailAttachmentReq send back. Reading a
// mail and taking its attachments are separate requests, hence the two status members.
struct EmailInfo {
    std::int64_t emailId = 0;
    std::string Title;
    std::string Sender;
    std::vector<Prop> Attachments;
    int readStatus = 0;
    int receiveStatus = 0;
    std::int64_t effectDate = 0;
    std::int64_t expiredDate = 0;
    Optional<std::string> Context;
    Optional<int> emailType;
    VEXA_WIRE(VEXA_TAG(1, emailId), VEXA_TAG(2, Title), VEXA_TAG(3, Sender), VEXA_TAG(4, Attachments),
              VEXA_TAG(5, readStatus), VEXA_TAG(6, receiveStatus), VEXA_TAG(7, effectDate), VEXA_TAG(8, expiredDate),
              VEXA_TAG(9, Context), VEXA_TAG(10, emailType))
};

struct PlayerRankInfo {
    int Rank = 0;
    std::int64_t playerId = 0;
    std::string nickName;
    Optional<std::string> guildName;
    int rankValue = 0;
    std::vector<Prop> Rewards;
    VEXA_WIRE(VEXA_TAG(1, Rank), VEXA_TAG(2, playerId), VEXA_TAG(3, nickName), VEXA_TAG(4, guildName),
              VEXA_TAG(5, rankValue), VEXA_TAG(6, Rewards))
};

// Close to PlayerRankInfo, but the tags differ: rankValue is 4 here and 5 there. The guild's name
// is a plain member here and optional there.
struct GuildRankInfo {
    int Rank = 0;
    std::int64_t guildId = 0;
    std::string guildName;
    int rankValue = 0;
    int totalLevel = 0;
    std::vector<Prop> Rewards;
    VEXA_WIRE(VEXA_TAG(1, Rank), VEXA_TAG(2, guildId), VEXA_TAG(3, guildName), VEXA_TAG(4, rankValue),
              VEXA_TAG(5, totalLevel), VEXA_TAG(6, Rewards))
};

struct ActivityRewardInfo {
    int exchangePropId = 0;
    int exchangeMaxCount = 0;
    int exchangePropLevel = 0;
    int propId = 0;
    int costCount = 0;
    // Differs from the next member by one letter only. They have their own tags, 6 and 7, so a
    // mix-up compiles without complaint.
    int exchangeCount = 0;
    int exchangedCount = 0;
    VEXA_WIRE(VEXA_TAG(1, exchangePropId), VEXA_TAG(2, exchangeMaxCount), VEXA_TAG(3, exchangePropLevel),
              VEXA_TAG(4, propId), VEXA_TAG(5, costCount), VEXA_TAG(6, exchangeCount), VEXA_TAG(7, exchangedCount))
};

// Holds its rewards by value, so a copy of the event copies the whole list. ActivityRewardInfo has
// to stay declared above it.
struct ActivityInfo {
    int activityId = 0;
    std::int64_t startTime = 0;
    std::int64_t endTime = 0;
    std::vector<ActivityRewardInfo> activityRewards;
    VEXA_WIRE(VEXA_TAG(1, activityId), VEXA_TAG(2, startTime), VEXA_TAG(3, endTime), VEXA_TAG(4, activityRewards))
};

}  // namespace com::korvat::game::protobuf
