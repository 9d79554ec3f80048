// The shop's day cards. They are not stored: they follow from the player, the day and the refreshes of that day.
#include <algorithm>

#include "net/protocol/ShopMessages.h"
#include "standin/server/topics/Topics.h"

namespace vexa::server {
namespace {

constexpr int payWithCoins = 1;
constexpr int payWithDiamonds = 2;
/// An offer's id names its slot and its kind, so that one from a stale list cannot buy another card.
constexpr int idsPerSlot = 1000;

int openSlots(const Player& player) {
    const std::vector<DayCardSlot>& slots = player.tables.shop.dayCards;
    const auto free = std::ranges::count(slots, 0, &DayCardSlot::unlock);
    return int(std::min(free + player.get(Tally::SlotsUnlocked), std::ssize(slots)));
}

/// One kind for each open slot. The slots of a quality take its kinds in a row, and a refresh moves on to the next
/// ones.
std::vector<int> kindsOnOffer(const Player& player) {
    Random random(player.id);
    random.seed(random.next() + dayOf(player.realm.now));
    const auto refreshes = std::size_t(player.get(Tally::Videos, int(Video::DayCards)));
    std::map<int, std::size_t> cursors;
    std::vector<int> kinds;
    for (int slot = 0; slot < openSlots(player); ++slot) {
        const int cardId = player.tables.shop.dayCards[slot].cards.id;
        const std::vector<int>& choices = player.tables.kindsOf(cardId);
        const std::size_t start = random.range(0, int(choices.size()));
        const std::size_t step =
            std::ranges::count(player.tables.shop.dayCards, cardId, [](const auto& each) { return each.cards.id; });
        std::size_t& cursor = cursors.try_emplace(cardId, start + refreshes * step).first->second;
        kinds.push_back(choices[cursor++ % choices.size()]);
    }
    return kinds;
}

}  // namespace

std::vector<pb::MallInfo> dayCards(const Player& player) {
    std::vector<pb::MallInfo> offers;
    for (const int kind : kindsOnOffer(player)) {
        const DayCardSlot& slot = player.tables.shop.dayCards[offers.size()];
        const int location = int(offers.size()) + 1;
        const int count = player.get(Tally::DayCardSold, location) ? 0 : slot.cards.count;
        offers.push_back({.mallId = location * idsPerSlot + kind % idsPerSlot,
                          .typeId = int(Shelf::DayCards),
                          .Name = player.tables.unit(kind).name,
                          .Costs = player.tables.toProps({{diamondId, slot.diamonds}, {coinId, slot.coins}}),
                          .Goods = {player.tables.toProp({kind, count})},
                          .Location = location});
    }
    return offers;
}

void refreshDayCards(Player& player) {
    for (int location = 1; location <= openSlots(player); ++location) player.set(Tally::DayCardSold, 0, location);
}

pb::BuyShopCardResp answer(Player& me, const pb::BuyShopCardReq& request) {
    require(request.costType == payWithCoins || request.costType == payWithDiamonds, Reason::BadRequest);
    const std::vector<pb::MallInfo> offers = dayCards(me);
    const auto offer = std::ranges::find(offers, request.mallId, &pb::MallInfo::mallId);
    require(offer != offers.end(), Reason::NotOnSale);
    me.claim(Tally::DayCardSold, offer->Location, Reason::SoldOut);
    const pb::Prop& price = offer->Costs[request.costType == payWithDiamonds ? 0 : 1];
    me.pay({price.Id, price.Num});
    return {me.grant({{offer->Goods[0].Id, offer->Goods[0].Num}})};
}

pb::UnlockShopCardSlotResp answer(Player& me, const pb::UnlockShopCardSlotReq& request) {
    const int open = openSlots(me);
    require(open < std::ssize(me.tables.shop.dayCards) && request.Location == open + 1, Reason::SlotOutOfOrder);
    me.pay({diamondId, me.tables.shop.dayCards[open].unlock});
    me.addTo(Tally::SlotsUnlocked, 1);
    me.send(pb::ShopCardSlotUnlockBDC{request.Location});
    return {};
}

}  // namespace vexa::server
