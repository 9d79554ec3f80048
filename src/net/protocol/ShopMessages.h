// Messages about the shop, orders, gift codes and rewarded videos.
#pragma once

#include "net/protocol/Forward.h"
#include "net/protocol/LobbyRecords.h"
#include "net/protocol/ProtocolConsts.h"

namespace com::korvat::game::protobuf {

struct GetShopItemInfoReq {
    static constexpr auto id = ProtocolConsts::PROTOCOL_GET_SHOP_ITEM_INFO_REQ;
    using Reply = GetShopItemInfoResp;
};

struct GetShopItemInfoResp {
    static constexpr auto id = ProtocolConsts::PROTOCOL_GET_SHOP_ITEM_INFO_RESP;
    std::vector<MallInfo> mallInfoes;
    VEXA_WIRE(VEXA_TAG(1, mallInfoes))
};

// Only the item's id travels. Neither a price nor a quantity is sent, and what was obtained comes
// back as `Goods`.
struct BuyShopItemReq {
    static constexpr auto id = ProtocolConsts::PROTOCOL_BUY_SHOP_ITEM_REQ;
    using Reply = BuyShopItemResp;
    int mallId = 0;
    VEXA_WIRE(VEXA_TAG(1, mallId))
};

struct BuyShopItemResp {
    static constexpr auto id = ProtocolConsts::PROTOCOL_BUY_SHOP_ITEM_RESP;
    std::vector<Prop> Goods;
    VEXA_WIRE(VEXA_TAG(1, Goods))
};

// `CreateTestOrderReq` repeats these seven fields with the same tags, so a field added here is
// probably wanted there too. `mallId`, `Channel` and `payPlat` are required; the other four may be
// left out.
struct CreateOrderReq {
    static constexpr auto id = ProtocolConsts::PROTOCOL_CREATE_ORDER_REQ;
    using Reply = CreateOrderResp;
    int mallId = 0;
    // Assigning any text makes it present, even an empty one: after `appVersion = ""`,
    // `has_value()` is true. To leave the field out, do not assign it, or call `reset()`.
    Optional<std::string> appVersion;
    std::string Channel;
    std::string payPlat;
    Optional<std::string> iMei;
    Optional<std::string> iMsi;
    Optional<std::string> platExInfo;
    VEXA_WIRE(VEXA_TAG(1, mallId), VEXA_TAG(2, appVersion), VEXA_TAG(3, Channel), VEXA_TAG(4, payPlat),
              VEXA_TAG(5, iMei), VEXA_TAG(6, iMsi), VEXA_TAG(7, platExInfo))
};

struct CreateOrderResp {
    static constexpr auto id = ProtocolConsts::PROTOCOL_CREATE_ORDER_RESP;
    std::string orderId;
    // Tag 2 here but tag 7 in the request. A tag belongs to its own message, so fields that share
    // a name need not share a number.
    Optional<std::string> platExInfo;
    Optional<std::string> spPayPoint;
    Optional<std::string> kvPayPoint;
    int Fee = 0;
    Optional<std::string> feeDesc;
    VEXA_WIRE(VEXA_TAG(1, orderId), VEXA_TAG(2, platExInfo), VEXA_TAG(3, spPayPoint), VEXA_TAG(4, kvPayPoint),
              VEXA_TAG(5, Fee), VEXA_TAG(6, feeDesc))
};

// No request names this as its `Reply`, so it has to be handled as a message that comes on its
// own. `orderId` is the field it has in common with `CreateOrderResp`, by which a result can be
// matched to its order.
struct PayResultBDC {
    static constexpr auto id = ProtocolConsts::PROTOCOL_PAY_RESULT_BDC;
    std::string orderId;
    int resultCode = 0;
    std::string Msg;
    std::vector<Prop> Goods;
    VEXA_WIRE(VEXA_TAG(1, orderId), VEXA_TAG(2, resultCode), VEXA_TAG(3, Msg), VEXA_TAG(4, Goods))
};

struct UnlockShopCardSlotReq {
    static constexpr auto id = ProtocolConsts::PROTOCOL_PLAYER_UNLOCK_SHOP_CARD_SLOT_REQ;
    using Reply = UnlockShopCardSlotResp;
    int Location = 0;
    VEXA_WIRE(VEXA_TAG(1, Location))
};

// Carries no slot number. `Location` is found in the request and in `ShopCardSlotUnlockBDC`, so
// code that handles this reply cannot learn the slot from it.
struct UnlockShopCardSlotResp {
    static constexpr auto id = ProtocolConsts::PROTOCOL_PLAYER_UNLOCK_SHOP_CARD_SLOT_RESP;
};

struct ShopCardSlotUnlockBDC {
    static constexpr auto id = ProtocolConsts::PROTOCOL_PLAYER_UNLOCK_SHOP_CARD_SLOT_BDC;
    int Location = 0;
    VEXA_WIRE(VEXA_TAG(1, Location))
};

// Like the other BDC messages here it has no `Reply`, and no request points to it.
struct ShopMileStoneGiftBDC {
    static constexpr auto id = ProtocolConsts::PROTOCOL_PLAYER_UNLOCK_MILESTONE_GIFT_BDC;
    int mallId = 0;
    VEXA_WIRE(VEXA_TAG(1, mallId))
};

struct BuyShopCardReq {
    static constexpr auto id = ProtocolConsts::PROTOCOL_BUY_SHOP_CARD_REQ;
    using Reply = BuyShopCardResp;
    int mallId = 0;
    // The default 0 is neither of the two currencies, so set this before sending.
    int costType = 0;  // 1 coins, 2 diamonds.
    VEXA_WIRE(VEXA_TAG(1, mallId), VEXA_TAG(2, costType))
};

struct BuyShopCardResp {
    static constexpr auto id = ProtocolConsts::PROTOCOL_BUY_SHOP_CARD_RESP;
    std::vector<Prop> Goods;
    VEXA_WIRE(VEXA_TAG(1, Goods))
};

struct OpenShopTreasureReq {
    static constexpr auto id = ProtocolConsts::PROTOCOL_OPEN_SHOP_TREASURE_REQ;
    using Reply = OpenShopTreasureResp;
    int propId = 0;
    VEXA_WIRE(VEXA_TAG(1, propId))
};

struct OpenShopTreasureResp {
    static constexpr auto id = ProtocolConsts::PROTOCOL_OPEN_SHOP_TREASURE_RESP;
    std::vector<Prop> Props;
    // The list has tag 2 and nothing uses tag 1. Tags identify fields on the wire and may have
    // gaps; renumbering this one would change the format.
    VEXA_WIRE(VEXA_TAG(2, Props))
};

struct ConvertGiftCodeReq {
    static constexpr auto id = ProtocolConsts::PROTOCOL_CONVERT_GIFT_CODE_REQ;
    using Reply = ConvertGiftCodeResp;
    std::string giftCode;
    VEXA_WIRE(VEXA_TAG(1, giftCode))
};

struct ConvertGiftCodeResp {
    static constexpr auto id = ProtocolConsts::PROTOCOL_CONVERT_GIFT_CODE_RESP;
    std::vector<Prop> Rewards;
    VEXA_WIRE(VEXA_TAG(1, Rewards))
};

struct DataPointBuriedReq {
    static constexpr auto id = ProtocolConsts::PROTOCOL_BURIED_DATA_POINT_REQ;
    using Reply = DataPointBuriedResp;
    int Type = 0;
    std::string Point;
    VEXA_WIRE(VEXA_TAG(1, Type), VEXA_TAG(2, Point))
};

// No fields: the arrival of this id is all that the reply tells.
struct DataPointBuriedResp {
    static constexpr auto id = ProtocolConsts::PROTOCOL_BURIED_DATA_POINT_RESP;
};

struct GetPlayerAdvertisementInfoReq {
    static constexpr auto id = ProtocolConsts::PROTOCOL_GET_PLAYER_ADVERTISEMENT_INFO_REQ;
    using Reply = GetPlayerAdvertisementInfoResp;
};

struct GetPlayerAdvertisementInfoResp {
    static constexpr auto id = ProtocolConsts::PROTOCOL_GET_PLAYER_ADVERTISEMENT_INFO_RESP;
    // Both counts are plain ints, so a received 0 cannot be told from the default of a fresh
    // record.
    int shopRefreshCount = 0;
    int winGoldCount = 0;
    VEXA_WIRE(VEXA_TAG(1, shopRefreshCount), VEXA_TAG(2, winGoldCount))
};

struct UploadAdvertisementResultReq {
    static constexpr auto id = ProtocolConsts::PROTOCOL_UPLOAD_ADVERTISEMENT_RESULT_REQ;
    using Reply = UploadAdvertisementResultResp;
    int Type = 0;
    // Absent and 0 both read as 0, and `==` compares only what is read. Use `has_value()` where a
    // location of 0 must be told from none.
    Optional<int> Location;
    VEXA_WIRE(VEXA_TAG(1, Type), VEXA_TAG(2, Location))
};

struct UploadAdvertisementResultResp {
    static constexpr auto id = ProtocolConsts::PROTOCOL_UPLOAD_ADVERTISEMENT_RESULT_RESP;
    std::vector<Prop> Rewards;
    VEXA_WIRE(VEXA_TAG(1, Rewards))
};

struct QueryGameBalanceReq {
    static constexpr auto id = ProtocolConsts::PROTOCOL_MIDAS_QUERY_BALANCE_REQ;
    using Reply = QueryGameBalanceResp;
    std::string notifyId;  // The order to settle.
    VEXA_WIRE(VEXA_TAG(1, notifyId))
};

// No balance comes back in spite of the name; the reply has no fields.
struct QueryGameBalanceResp {
    static constexpr auto id = ProtocolConsts::PROTOCOL_MIDAS_QUERY_BALANCE_RESP;
};

struct CreateTestOrderReq {
    // It has an id of its own but shares `CreateOrderResp` with `CreateOrderReq`. The reply's id
    // therefore does not tell which of the two requests was answered.
    static constexpr auto id = ProtocolConsts::PROTOCOL_CREATE_TEST_ORDER_REQ;
    using Reply = CreateOrderResp;
    int mallId = 0;
    Optional<std::string> appVersion;
    std::string Channel;
    std::string payPlat;
    Optional<std::string> iMei;
    Optional<std::string> iMsi;
    Optional<std::string> platExInfo;
    VEXA_WIRE(VEXA_TAG(1, mallId), VEXA_TAG(2, appVersion), VEXA_TAG(3, Channel), VEXA_TAG(4, payPlat),
              VEXA_TAG(5, iMei), VEXA_TAG(6, iMsi), VEXA_TAG(7, platExInfo))
};

}  // namespace com::korvat::game::protobuf
