/*
 * Shows the last entry of MilestoneInfos whenever the object is enabled and counts down to its
 * end. onEnable picks the offer and starts a repeating timer, which onDisable stops. Both buttons
 * hide the object, and one of them goes on to the shop.
 */
#include "lobby/shop/FailPopPanel.h"

#include "engine/core/Log.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "lobby/shop/InAppManager.h"
#include "lobby/shop/InApp_Gui.h"
#include "lobby/shop/TimeLeft.h"
#include "ui/hub/Ui_Manager.h"
#include "ui/lobby/Main_Gui.h"
#include "ui/widgets/Bindings.h"

namespace vexa {
namespace {

/// The icon's parent is its frame, which is hidden for a good that the offer lacks.
void showGood(Image& icon, Text& count, const pb::MallInfo& offer, std::size_t index) {
    GameObject& frame = *icon.object().parent();
    // The panel has room for two goods, so an offer with one hides the second frame. The return
    // below then keeps the code from reading past the end of Goods.
    frame.setActive(index < offer.Goods.size());
    if (!frame.activeSelf()) return;
    const pb::Prop& good = offer.Goods[index];
    showProp(icon, frame.require<Image>(), good);
    count.text = fmt::format("x{}", *good.Num);
}

}  // namespace

VEXA_COMPONENT(FailPopPanel, closeBtn, toshopBtn, goodImg1, goodImg2, goodNum1, goodNum2, desTxt, hourTxt, minTxt,
               secTxt);

void FailPopPanel::onCreate() {
    closeBtn->onClick.add([this] { object().setActive(false); });
    bindClick(*toshopBtn, [this] { goToShop(); });
}

void FailPopPanel::onEnable() {
    const std::vector<pb::MallInfo>& offers = uiHub().iapManager->MilestoneInfos;
    if (offers.empty()) return object().setActive(false);
    showOffer(offers.back());
    // showOffer has already drawn the time, so the first tick can wait a second.
    invokeRepeating("showTimeLeft", 1, 1, [this] { showTimeLeft(); });
}

void FailPopPanel::onDisable() {
    cancelInvoke("showTimeLeft");
}

void FailPopPanel::showOffer(const pb::MallInfo& offer) {
    // An offer without goods is logged but still shown, with both frames hidden.
    if (offer.Goods.empty()) log::error("Milestone offer {} has no goods", offer.mallId);
    desTxt->text = offer.Desc;
    showGood(*goodImg1, *goodNum1, offer, 0);
    showGood(*goodImg2, *goodNum2, offer, 1);
    // Must be set before showTimeLeft, which reads it now and on each tick.
    time = offer.expiredTime;
    showTimeLeft();
}

void FailPopPanel::showTimeLeft() {
    const TimeLeft left = TimeLeft::until(time);
    hourTxt->text = std::to_string(left.hours);
    minTxt->text = std::to_string(left.minutes);
    secTxt->text = std::to_string(left.seconds);
}

void FailPopPanel::goToShop() {
    object().setActive(false);
    Ui_Manager& hub = uiHub();
    hub.MainMenu();
    hub.SetWhichGuiIsOpen(WhichGuiIsOpen::InApp_Gui);
    // The tab is chosen before OpenPanel, so the shop finds it already set when it opens.
    hub.inApp_Gui->CurrcyTab = ShopTab::Milestones;
    hub.OpenPanel(*hub.main_Gui, *hub.inApp_Gui);
}

}  // namespace vexa
