// Rewards for watched videos. A client can report one video twice, so every kind is counted here.
#include <algorithm>

#include "net/protocol/ShopMessages.h"
#include "standin/server/topics/Topics.h"

namespace vexa::server {
namespace {

/// The client's dialog names this reward.
constexpr Item signInBonus{diamondId, 20};

// Kinds other than Win and DayCards are limited to one. The result stops at zero, so a table limit
// of 3 against a count of 5 gives 0 and not -2.
int videosLeft(const Player& player, Video kind) {
    const VideoRules& rules = player.tables.rewards.videos;
    const int perDay = kind == Video::Win ? rules.winsPerDay : kind == Video::DayCards ? rules.refreshesPerDay : 1;
    return std::max(0, perDay - int(player.get(Tally::Videos, int(kind))));
}

void useVideo(Player& player, Video kind) {
    require(videosLeft(player, kind) > 0, Reason::NoVideoLeft);
    player.addTo(Tally::Videos, 1, int(kind));
}

}  // namespace

// Uses the same count that `useVideo` checks, so the numbers shown and the limit enforced agree.
pb::GetPlayerAdvertisementInfoResp answer(Player& me, const pb::GetPlayerAdvertisementInfoReq&) {
    return {.shopRefreshCount = videosLeft(me, Video::DayCards), .winGoldCount = videosLeft(me, Video::Win)};
}

pb::UploadAdvertisementResultResp answer(Player& me, const pb::UploadAdvertisementResultReq& request) {
    switch (Video(request.Type)) {
        case Video::SignIn:
            require(me.get(Tally::SignedIn), Reason::SignInFirst);
            useVideo(me, Video::SignIn);
            return {me.grant({signInBonus})};
        case Video::Win:
            require(me.get(Tally::WinWithoutVideo), Reason::NothingToClaim);
            // Once the flag is cleared, another report is refused until something sets it again.
            me.set(Tally::WinWithoutVideo, 0);
            useVideo(me, Video::Win);
            return {me.grant(me.tables.rewards.videos.winBonus)};
        case Video::DayCards:
            // Spending the video comes first, so a used-up allowance is refused before the cards
            // change.
            useVideo(me, Video::DayCards);
            refreshDayCards(me);
            return {};
        case Video::Chest: halveChestWait(me, request.Location); return {};
    }
    // The cast above does not check its number; a type that matches no case ends here.
    throw Refusal(Reason::BadRequest);
}

}  // namespace vexa::server
