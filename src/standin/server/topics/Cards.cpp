// The player's props and cards, and card upgrades.
#include "net/protocol/ProgressMessages.h"
#include "standin/server/topics/Topics.h"

namespace vexa::server {

// Lists what a player holds and raises cards by a level. The prop list starts from a map of zero
// counts for the currencies, the two kinds of exp and each unit, writes the stored counts over it,
// and adds the month card last, whose count and end come from the player and not from the prop
// table. An upgrade is paid in the card's own prop and in coins.
pb::GetPlayerPropListResp propList(const Player& player) {
    // The client keeps the old count of a prop that is not listed, so those that have run out are listed too.
    std::map<int, int> totals{
        {coinId, 0}, {diamondId, 0}, {goldBarId, 0}, {int(Exp::WhiteExp), 0}, {int(Exp::BlueExp), 0}};
    for (const auto& [kind, unit] : player.tables.units) totals[kind] = 0;
    for (const auto& row : player.store.rows("SELECT id, count FROM prop WHERE player = ?", {player.id})) {
        totals[row.integer(0)] = row.integer(1);
    }
    pb::GetPlayerPropListResp reply;
    for (const auto& [id, count] : totals) reply.propLists.push_back(player.tables.toProp({id, count}));
    reply.propLists.push_back(player.tables.toProp({monthCardId, player.hasMonthCard() ? 1 : 0}));
    // Has to follow the month card's push_back directly, since back() is how that entry is
    // reached.
    reply.propLists.back().expireDate = player.get(Tally::MonthCardEnd);
    return reply;
}

pb::GetPlayerPropListResp answer(Player& me, const pb::GetPlayerPropListReq&) {
    return propList(me);
}

pb::GetPlayerCardListResp answer(Player& me, const pb::GetPlayerCardListReq&) {
    pb::GetPlayerCardListResp reply;
    for (const auto& [kind, level] : me.cards()) reply.playerCardLists.push_back({kind, level});
    return reply;
}

pb::UpGradePlayerCardResp answer(Player& me, const pb::UpGradePlayerCardReq& request) {
    const int level = me.cardLevel(request.cardId);
    // Level 0 stands for a card that the player does not have.
    require(level > 0, Reason::CardLocked);
    const std::vector<StatsValues>& rows = me.tables.unit(request.cardId).StatsValuesLvL;
    // rows[level] holds the price of the next level, as rows count from 0: going from level 3 to 4
    // reads rows[3]. The second test keeps that index inside the table.
    require(level < maxCardLevel && level < std::ssize(rows), Reason::CardAtTop);
    me.pay({request.cardId, rows[level].exp});
    me.pay({coinId, rows[level].coin});
    me.setCardLevel(request.cardId, level + 1);
    return {};
}

}  // namespace vexa::server
