// Mail and chat.
#include "net/NetManager.h"
#include "net/protocol/Envelopes.h"

namespace vexa {

void NetManager::getAllEmailInfoReq() {
    Packet(pb::makeRequest(pb::GetAllEmailInfoReq{}));
}

void NetManager::messageTipOffReq(std::int64_t playerId, int type, const std::string& options) {
    Packet(pb::makeRequest(pb::MessageTipOffReq{.playerId = playerId, .messageType = type, .Options = options}));
}

void NetManager::getAllEmailInfoResp(const pb::GetAllEmailInfoResp&) {}

void NetManager::newEmailBDC(const pb::NewEmailBDC&) {}

void NetManager::readEmailResp(const pb::ReadEmailResp&) {}

void NetManager::receiveEmailAttachmentResp(const pb::ReceiveEmailAttachmentResp&) {}

void NetManager::receiveAllEmailAttachmentResp(const pb::ReceiveAllEmailAttachmentResp&) {}

void NetManager::deleteReceivedEmailResp(const pb::DeleteReceivedEmailResp&) {}

void NetManager::sendChatMessageResp(const pb::SendChatMessageResp&) {}

void NetManager::newChatMessageBDC(const pb::NewChatMessageBDC&) {}

void NetManager::messageTipOffResp(const pb::MessageTipOffResp&) {}

void NetManager::chatTipBDC(const pb::ChatTipBDC&) {}

}  // namespace vexa
