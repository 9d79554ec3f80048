// The payment chooser: on the channels without a payment service of their own, the player picks one before an order
// for real money is sent.
#pragma once

#include "net/protocol/LobbyRecords.h"
#include "ui/hub/BaseManager.h"

namespace vexa {

class Button;

enum class PayType { None, Alipay, WeChat };

class Pay_Gui : public BaseManager {
public:
    Ref<Button> Ali_Btn, We_Btn, close_Btn;
    /// The last choice.
    PayType curType = PayType::None;

    void onStart() override;
    void ThreedPayShow(const pb::MallInfo& info);

private:
    void order(PayType type, const std::string& payPlat);

    pb::MallInfo curinfo;
};

}  // namespace vexa
