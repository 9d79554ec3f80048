// The celebration event, where gold bars buy coins and cards. It runs by the month, each time with other kinds.
#include <algorithm>

#include "net/protocol/RankingMessages.h"
#include "standin/server/topics/Topics.h"

namespace vexa::server {
namespace {

// Offers props for gold bars and carries out the exchanges. The rows on offer are worked out anew
// for each request from the event table, the month and the player's tally, and an exchange is
// checked against those same rows, so price and limit never come from the request. The wishes of a
// request are paid one by one and granted together at the end.
constexpr int eventId = 1;

std::vector<int> propsOf(const Realm& realm, const EventGroup& group) {
    if (!isRandomCardId(group.gives.id)) return {group.gives.id};
    std::vector<int> kinds = realm.tables.kindsOf(group.gives.id);
    // Each month starts where the last one stopped: with 8 kinds and 3 choices, month 0 offers
    // kinds 0 to 2, month 1 kinds 3 to 5, and month 2 kinds 6, 7 and 0.
    std::ranges::rotate(kinds, kinds.begin() + monthOf(realm.now) * group.choices % std::ssize(kinds));
    // The minimum keeps resize from adding ids of 0 when there are fewer kinds than choices.
    kinds.resize(std::min<std::size_t>(kinds.size(), group.choices));
    return kinds;
}

std::vector<pb::ActivityRewardInfo> rowsOf(const Player& player) {
    std::vector<pb::ActivityRewardInfo> rows;
    for (const EventGroup& group : player.tables.rewards.event) {
        for (const int prop : propsOf(player.realm, group)) {
            rows.push_back({.exchangePropId = prop,
                            .exchangeMaxCount = group.limit,
                            .exchangePropLevel = player.tables.toProp(group.gives).qualityLevel,
                            .propId = goldBarId,
                            .costCount = group.price,
                            .exchangeCount = group.gives.count,
                            .exchangedCount = int(player.get(Tally::Exchanges, prop))});
        }
    }
    return rows;
}

void exchange(Player& player, const pb::Prop& wish) {
    const std::vector<pb::ActivityRewardInfo> rows = rowsOf(player);
    const auto row = std::ranges::find(rows, wish.Id, &pb::ActivityRewardInfo::exchangePropId);
    require(row != rows.end() && row->exchangePropLevel == wish.qualityLevel, Reason::NotOnSale);
    // The wish counts props, not exchanges: at 10 props each, 30 means three exchanges and 25 is
    // refused.
    require(wish.Num > 0 && wish.Num % row->exchangeCount == 0, Reason::BadRequest);
    const int times = wish.Num / row->exchangeCount;
    require(times <= row->exchangeMaxCount - row->exchangedCount, Reason::LimitReached);
    player.pay({goldBarId, times * row->costCount});
    // Booked before the next wish is checked, so a prop named twice in one request cannot pass its
    // limit.
    player.addTo(Tally::Exchanges, times, wish.Id);
}

}  // namespace

pb::GetPlayerActivityInfoResp answer(Player& me, const pb::GetPlayerActivityInfoReq&) {
    const int month = monthOf(me.realm.now);
    pb::ActivityInfo event{
        .activityId = eventId, .startTime = startOfMonth(month), .endTime = startOfMonth(month + 1) - second};
    // While the event is off, its dates are still sent, but without rows.
    if (me.realm.eventOn) event.activityRewards = rowsOf(me);
    return {event};
}

pb::ExchangeActivityRewardResp answer(Player& me, const pb::ExchangeActivityRewardReq& request) {
    require(me.realm.eventOn && request.activityId == eventId, Reason::EventOver);
    require(!request.Exchanges.empty(), Reason::BadRequest);
    Items bought;
    for (const pb::Prop& wish : request.Exchanges) {
        exchange(me, wish);
        bought.push_back({wish.Id, wish.Num});
    }
    return {me.grant(bought)};
}

}  // namespace vexa::server
