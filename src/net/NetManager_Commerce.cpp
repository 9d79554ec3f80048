// The shop, orders, gift codes and rewarded videos.
#include "net/NetManager.h"
#include "net/protocol/Envelopes.h"

namespace vexa {

void NetManager::getShopItemInfoReq() {
    Packet(pb::makeRequest(pb::GetShopItemInfoReq{}));
}

void NetManager::queryGameBalanceReq() {
    Packet(pb::makeRequest(pb::QueryGameBalanceReq{}));
}

void NetManager::getPlayerAdvertisementInfoReq() {
    Packet(pb::makeRequest(pb::GetPlayerAdvertisementInfoReq{}));
}

void NetManager::uploadAdvertisementResultReq(int type, int location) {
    Packet(pb::makeRequest(pb::UploadAdvertisementResultReq{type, location}));
}

void NetManager::getShopItemInfoResp(const pb::GetShopItemInfoResp&) {}

void NetManager::buyShopItemResp(const pb::BuyShopItemResp&) {}

void NetManager::buyShopCardResp(const pb::BuyShopCardResp&) {}

void NetManager::shopCardSlotUnlockBDC(const pb::ShopCardSlotUnlockBDC&) {}

void NetManager::shopMileStoneGiftBDC(const pb::ShopMileStoneGiftBDC&) {}

void NetManager::createOrderResp(const pb::CreateOrderResp&) {}

void NetManager::payResultBDC(const pb::PayResultBDC&) {}

void NetManager::openShopTreasureResp(const pb::OpenShopTreasureResp&) {}

void NetManager::convertGiftCodeResp(const pb::ConvertGiftCodeResp&) {}

void NetManager::getPlayerAdvertisementInfoResp(const pb::GetPlayerAdvertisementInfoResp&) {}

void NetManager::uploadAdvertisementResultResp(const pb::UploadAdvertisementResultResp&) {}

}  // namespace vexa
