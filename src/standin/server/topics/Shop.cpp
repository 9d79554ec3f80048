// The catalogue, purchases with the game's currencies, and milestone offers.
#include <algorithm>

#include "net/protocol/RankingMessages.h"
#include "net/protocol/ShopMessages.h"
#include "standin/server/core/Loot.h"
#include "standin/server/topics/Topics.h"

namespace vexa::server {
namespace {

/// Why the item is off the player's shelves, if it is.
std::optional<Reason> obstacleTo(const Player& player, const ShopItem& item) {
    // Gifts and milestones sell once per player, daily gifts and event items once a day; other
    // shelves have no limit here.
    const bool soldOnce = item.shelf == Shelf::Gifts || item.shelf == Shelf::Milestones;
    const bool soldDaily = item.shelf == Shelf::DailyGifts || item.shelf == Shelf::Event;
    if (soldOnce && player.get(Tally::Purchases, item.id)) return Reason::LimitReached;
    if (soldDaily && player.get(Tally::PurchasesToday, item.id)) return Reason::LimitReached;
    if (item.shelf == Shelf::Event && !player.realm.eventOn) return Reason::EventOver;
    // A milestone item sells only while it is the player's current offer, and no longer at the
    // second the offer ends.
    if (item.shelf == Shelf::Milestones &&
        (player.get(Tally::Offer) != item.id || player.get(Tally::OfferEnd) <= player.realm.now)) {
        return Reason::NotOnSale;
    }
    return std::nullopt;
}

// The bonus belongs to the first purchase, so this must be asked before that purchase is counted.
Items bonusOf(const Player& player, const ShopItem& item) {
    return player.get(Tally::Purchases, item.id) == 0 ? item.firstBonus : Items{};
}

pb::MallInfo listingOf(const Player& player, const ShopItem& item) {
    const bool isOffer = player.get(Tally::Offer) == item.id;
    return {.mallId = item.id,
            .typeId = int(item.shelf),
            .Name = item.name,
            .Desc = item.text,
            .Costs = player.tables.toProps(item.costs),
            .Goods = player.tables.toProps(item.goods),
            .expiredTime = isOffer ? player.get(Tally::OfferEnd) : 0,
            .kvPayPoint = std::to_string(item.id),
            .firstExtras = player.tables.toProps(bonusOf(player, item)),
            .battleScore = item.score,
            .Tip = item.tip};
}

}  // namespace

// The result refers into the shared shop table and is not a copy. The month card is checked here
// and not in obstacleTo, so the catalogue goes on listing it while the player holds one.
const ShopItem& itemOnSale(const Player& player, int mallId) {
    const auto item = std::ranges::find(player.tables.shop.items, mallId, &ShopItem::id);
    require(item != player.tables.shop.items.end(), Reason::NotOnSale);
    if (const auto obstacle = obstacleTo(player, *item)) throw Refusal(*obstacle);
    require(item->shelf != Shelf::MonthCard || !player.hasMonthCard(), Reason::MonthCardHeld);
    return *item;
}

std::vector<pb::Prop> deliver(Player& player, const ShopItem& item) {
    // Works out the bonus before the purchase is counted below; the regular goods are then put in
    // front of it.
    Items goods = bonusOf(player, item);
    goods.insert(goods.begin(), item.goods.begin(), item.goods.end());
    // The drawn list is both received and returned, so what the client shows is what the player
    // got.
    goods = drawCards(player.realm, goods);
    player.receive(goods);
    // These counts are what obstacleTo and bonusOf look at, so each delivery has to raise both,
    // whichever way it was paid for.
    player.addTo(Tally::Purchases, 1, item.id);
    player.addTo(Tally::PurchasesToday, 1, item.id);
    return player.tables.toProps(goods);
}

void checkMilestones(Player& player) {
    const pb::PlayerDataInfo progress = player.statistics();
    int opened = 0;
    for (const ShopItem& item : player.tables.shop.items) {
        // Both conditions must hold; a milestone that sets one of them to 0 in effect asks only
        // for the other.
        const bool passed = progress.gameLevelMax >= item.levels && progress.battleScoreMax >= item.score;
        if (item.shelf != Shelf::Milestones || !passed || player.get(Tally::OfferMade, item.id)) continue;
        // Marked for good, so that a milestone opens no second offer when progress is checked
        // again.
        player.set(Tally::OfferMade, 1, item.id);
        // If several are passed at once, all are marked but only the last in table order becomes
        // the offer. There is one offer at a time, and a new one replaces one still running.
        opened = item.id;
    }
    if (opened == 0) return;
    player.set(Tally::Offer, opened);
    player.set(Tally::OfferEnd, player.realm.now + player.tables.shop.offerHours * hour);
    player.send(pb::ShopMileStoneGiftBDC{opened});
}

pb::GetShopItemInfoResp catalogue(const Player& player) {
    pb::GetShopItemInfoResp reply{dayCards(player)};
    for (const ShopItem& item : player.tables.shop.items) {
        if (!obstacleTo(player, item)) reply.mallInfoes.push_back(listingOf(player, item));
    }
    return reply;
}

pb::GetShopItemInfoResp answer(Player& me, const pb::GetShopItemInfoReq&) {
    return catalogue(me);
}

pb::BuyShopItemResp answer(Player& me, const pb::BuyShopItemReq& request) {
    const ShopItem& item = itemOnSale(me, request.mallId);
    // Takes the first cost in game currency; items sold for money alone are refused and go through
    // an order.
    const auto price = std::ranges::find_if(item.costs, [](Item cost) { return cost.id != moneyId; });
    require(price != item.costs.end(), Reason::NotOnSale);
    // Paid before delivery, so a refusal thrown here leaves nothing handed over or counted.
    me.pay(*price);
    std::vector<pb::Prop> goods = deliver(me, item);
    // After such a purchase the client asks only for its props.
    if (obstacleTo(me, item)) me.send(catalogue(me));
    return {std::move(goods)};
}

pb::GetPlayerRankMileStoneGiftInfoResp answer(Player& me, const pb::GetPlayerRankMileStoneGiftInfoReq&) {
    pb::GetPlayerRankMileStoneGiftInfoResp reply;
    for (const ShopItem& item : me.tables.shop.items) {
        // Lists every milestone with a score, even those not on offer; their expiredTime is 0
        // unless they are the player's current offer.
        if (item.shelf == Shelf::Milestones && item.score > 0) reply.mallLists.push_back(listingOf(me, item));
    }
    return reply;
}

}  // namespace vexa::server
