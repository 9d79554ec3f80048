// Orders for play money. No payment service stands behind them: the client's balance query settles an order, once.
#include <algorithm>

#include "net/protocol/ShopMessages.h"
#include "standin/server/topics/Topics.h"

namespace vexa::server {
namespace {

pb::CreateOrderResp createOrder(Player& player, int mallId, const std::string& platform) {
    const ShopItem& item = itemOnSale(player, mallId);
    // An item may have several costs. An order needs the one in money, and an item priced only in
    // game currency is refused; BuyShopItemReq takes the first cost that is not money.
    const auto price = std::ranges::find(item.costs, moneyId, &Item::id);
    require(price != item.costs.end(), Reason::NotOnSale);
    // The new row does not name the settled column, so its default has to be the 0 that the
    // balance query expects of an open order.
    const std::int64_t order =
        player.store.insert("INSERT INTO purchase (player, item) VALUES (?, ?)", {player.id, item.id});
    // The platform's values are JSON text, in which doubled braces stand for single ones. Order 42
    // gives {"order":"42"}; for wechat the order is the prepay_id, next to a random number padded
    // to 16 hex digits.
    const std::string values = platform == "wechat" ? fmt::format(R"({{"nonce_str":"{:016x}","prepay_id":"{}"}})",
                                                                  player.realm.random.next(), order)
                                                    : fmt::format(R"({{"order":"{}"}})", order);
    return {.orderId = std::to_string(order),
            .platExInfo = values,
            .kvPayPoint = std::to_string(item.id),
            .Fee = price->count,
            .feeDesc = item.name};
}

}  // namespace

pb::CreateOrderResp answer(Player& me, const pb::CreateOrderReq& request) {
    return createOrder(me, request.mallId, request.payPlat);
}

pb::CreateOrderResp answer(Player& me, const pb::CreateTestOrderReq& request) {
    return createOrder(me, request.mallId, request.payPlat);
}

pb::QueryGameBalanceResp answer(Player& me, const pb::QueryGameBalanceReq& request) {
    // Matching the player as well as the id keeps anyone from settling another's order; it is
    // refused as if it did not exist.
    const auto order =
        me.store.row("SELECT id, item, settled FROM purchase WHERE id = ? AND player = ?", {request.notifyId, me.id});
    require(order.has_value(), Reason::NoSuchOrder);
    // A repeated query for the same order stops here, so its goods are delivered once.
    require(order->integer(2) == 0, Reason::OrderSettled);
    me.store.run("UPDATE purchase SET settled = 1 WHERE id = ?", {order->wide(0)});
    // Checked again, or several open orders would get round an item's limit.
    const ShopItem& item = itemOnSale(me, order->integer(1));
    // The goods are delivered while this message is being built, so the player has them before it
    // is sent.
    me.send(pb::PayResultBDC{.orderId = request.notifyId,
                             .resultCode = int(pb::ProtocolConsts::SUCCESS),
                             .Msg = me.tables.texts.paid,
                             .Goods = deliver(me, item)});
    return {};
}

}  // namespace vexa::server
