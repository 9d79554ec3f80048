// The two reward tracks: rank rewards, earned once by score, and the medal track, earned each month by stars.
#include "net/protocol/ProgressMessages.h"
#include "net/protocol/RankingMessages.h"
#include "standin/server/topics/Topics.h"

namespace vexa::server {
namespace {

// Whole levels only: 29 stars reach level 2, and the 30th opens level 3.
constexpr int starsPerLevel = 10;

// The values travel as `Type` in both directions, cast with no translation, so they must keep the
// numbers that the client uses.
enum class Track { Normal = 1, Elite = 2 };
// Sent to the client as a plain number, Claimable being 0 and NeedsStars 3. Inserting or
// reordering names would change what the client reads.
enum class MedalStatus { Claimable, NeedsCard, Claimed, NeedsStars };

// Each track has its own tally, so taking a level on one leaves the same level open on the other.
Tally claimsOf(Track track) {
    return track == Track::Normal ? Tally::NormalMedalClaim : Tally::EliteMedalClaim;
}

// Levels count from 1 and rows from 0. The caller must keep `level` between 1 and the number of
// rows, for nothing is checked here.
const Items& rewardsOf(const Tables& tables, Track track, int level) {
    const MedalLevel& row = tables.rewards.medals[level - 1];
    return track == Track::Normal ? row.normal : row.elite;
}

// The order of the tests decides what is reported. A claimed Elite level stays Claimed even
// without the card, and a missing card is named before missing stars. With 25 stars, 25 / 10 = 2,
// so levels 1 and 2 are Claimable and level 3 is NeedsStars.
MedalStatus statusOf(const Player& player, Track track, int level) {
    if (player.get(claimsOf(track), level)) return MedalStatus::Claimed;
    if (track == Track::Elite && !player.hasMonthCard()) return MedalStatus::NeedsCard;
    return player.get(Tally::MedalStars) / starsPerLevel >= level ? MedalStatus::Claimable : MedalStatus::NeedsStars;
}

}  // namespace

// Lists the levels in rising order, with Normal before Elite in each, and takes every status from
// the same `statusOf` that a claim is judged by.
pb::GetPlayerMonthCardRewardsInfoResp medalTrack(const Player& player) {
    pb::GetPlayerMonthCardRewardsInfoResp reply{.starCount = int(player.get(Tally::MedalStars))};
    for (int level = 1; level <= std::ssize(player.tables.rewards.medals); ++level) {
        for (const Track track : {Track::Normal, Track::Elite}) {
            reply.Infos.push_back({.Type = int(track),
                                   .Day = level,
                                   .Status = int(statusOf(player, track, level)),
                                   .Rewards = player.tables.toProps(rewardsOf(player.tables, track, level))});
        }
    }
    return reply;
}

pb::GetPlayerMonthCardRewardsInfoResp answer(Player& me, const pb::GetPlayerMonthCardRewardsInfoReq&) {
    return medalTrack(me);
}

pb::GetPlayerMonthCardRewardResp answer(Player& me, const pb::GetPlayerMonthCardRewardReq& request) {
    const auto track = Track(request.Type);
    // The cast accepts any number, and `claimsOf` and `rewardsOf` treat whatever is not Normal as
    // Elite, so an unknown type has to stop here.
    require(track == Track::Normal || track == Track::Elite, Reason::BadRequest);
    // `rewardsOf` indexes with `Day - 1`; a day of 0 or one past the last row would read outside
    // the table.
    require(request.Day >= 1 && request.Day <= std::ssize(me.tables.rewards.medals), Reason::BadRequest);
    const MedalStatus status = statusOf(me, track, request.Day);
    require(status != MedalStatus::NeedsCard, Reason::NeedMonthCard);
    require(status != MedalStatus::NeedsStars, Reason::NotReached);
    me.claim(claimsOf(track), request.Day);
    return {me.grant(rewardsOf(me.tables, track, request.Day))};
}

// Names only the scores already claimed. A claim is stored under the score itself, so changing a
// score in the table detaches it from earlier claims.
pb::GetPlayerRankRewardInfoResp answer(Player& me, const pb::GetPlayerRankRewardInfoReq&) {
    pb::GetPlayerRankRewardInfoResp reply;
    for (const auto& [score, rewards] : me.tables.rankRewards) {
        if (me.get(Tally::RankClaim, score)) reply.rankRewardReceiveds.push_back(score);
    }
    return reply;
}

pb::GetRankRewardResp answer(Player& me, const pb::GetRankRewardReq& request) {
    // The later `at` relies on this check, and it keeps claims from being stored under scores that
    // have no reward.
    require(me.tables.rankRewards.contains(request.battleScore), Reason::BadRequest);
    me.claim(Tally::RankClaim, request.battleScore);
    require(me.score() >= request.battleScore, Reason::NotReached);
    return {me.grant(me.tables.rankRewards.at(request.battleScore))};
}

pb::GetAllRankRewardResp answer(Player& me, const pb::GetAllRankRewardReq&) {
    Items due;
    for (const auto& [score, rewards] : me.tables.rankRewards) {
        // With a score of 500, rewards at 200, 400 and 600, and 200 already claimed, only 400 is
        // collected.
        if (score > me.score() || me.get(Tally::RankClaim, score)) continue;
        me.claim(Tally::RankClaim, score);
        due.insert(due.end(), rewards.begin(), rewards.end());
    }
    require(!due.empty(), Reason::NothingToClaim);
    return {me.grant(due)};
}

}  // namespace vexa::server
