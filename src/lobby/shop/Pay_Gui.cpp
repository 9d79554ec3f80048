/*
 * Holds the item given to `ThreedPayShow` until the player picks a service, then sends the order
 * and closes. It must be opened through that method, since a plain `Show` would offer whatever
 * item was held last.
 */
#include "lobby/shop/Pay_Gui.h"

#include "engine/scene/ComponentType.h"
#include "engine/ui/controls/Button.h"
#include "net/NetManager.h"
#include "ui/host/AndroidTools.h"
#include "ui/hub/Ui_Manager.h"
#include "ui/widgets/Bindings.h"

namespace vexa {

VEXA_COMPONENT(Pay_Gui, Ali_Btn, We_Btn, close_Btn);

void Pay_Gui::onStart() {
    // A click on the background leaves without an order.
    bindClick(object().require<Button>(), [this] { Close(); });
    bindClick(*close_Btn, [this] { Close(); });
    bindClick(*Ali_Btn, [this] { order(PayType::Alipay, "alipay"); });
    bindClick(*We_Btn, [this] { order(PayType::WeChat, "wechat"); });
}

void Pay_Gui::ThreedPayShow(const pb::MallInfo& info) {
    curinfo = info;
    Show();
}

void Pay_Gui::order(PayType type, const std::string& payPlat) {
    curType = type;
    uiHub().netManager->createOrderReq(curinfo, AndroidTools::channel, payPlat);
    Close();
}

}  // namespace vexa
