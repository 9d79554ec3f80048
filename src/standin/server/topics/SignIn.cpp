// The sign-in calendar. Its days are taken in order, one a day for free; when all are taken it starts again next day.
#include "net/protocol/RankingMessages.h"
#include "standin/server/topics/Topics.h"

namespace vexa::server {
namespace {

/// The client's dialog names this price.
constexpr Item makeUpPrice{diamondId, 20};

int daysTaken(const Player& player) {
    const int taken = int(player.get(Tally::SignedDays));
    const bool startsAgain = taken >= std::ssize(player.tables.rewards.signIn) && !player.get(Tally::SignedIn);
    return startsAgain ? 0 : taken;
}

std::vector<pb::Prop> takeDay(Player& player, int index) {
    require(index < std::ssize(player.tables.rewards.signIn), Reason::NoDayLeft);
    player.set(Tally::SignedDays, index + 1);
    return player.grant({player.tables.rewards.signIn[index]});
}

}  // namespace

std::vector<pb::Prop> signIn(Player& player) {
    const int next = daysTaken(player);
    player.claim(Tally::SignedIn);
    return takeDay(player, next);
}

pb::GetPlayerSignInfoResp signInCalendar(const Player& player) {
    const int taken = daysTaken(player);
    pb::GetPlayerSignInfoResp reply;
    int number = 0;
    for (const Item reward : player.tables.rewards.signIn) {
        ++number;
        reply.signInfoes.push_back(
            {.Day = number, .Status = number <= taken ? 1 : 0, .Rewards = {player.tables.toProp(reward)}});
    }
    return reply;
}

pb::GetPlayerSignInfoResp answer(Player& me, const pb::GetPlayerSignInfoReq&) {
    return signInCalendar(me);
}

pb::ReissueSignResp answer(Player& me, const pb::ReissueSignReq&) {
    require(me.get(Tally::SignedIn), Reason::SignInFirst);
    me.pay(makeUpPrice);
    return {takeDay(me, daysTaken(me))};
}

}  // namespace vexa::server
