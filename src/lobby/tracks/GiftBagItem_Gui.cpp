/*
 * Fills one tag from the first good and the first price of an offer, and binds its button to the
 * purchase.
 */
#include "lobby/tracks/GiftBagItem_Gui.h"

#include "engine/scene/ComponentType.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "lobby/profile/PlayerTexts.h"
#include "lobby/shop/InAppManager.h"
#include "lobby/shop/TimeLeft.h"
#include "ui/hub/Ui_Manager.h"
#include "ui/widgets/Bindings.h"
#include "ui/widgets/DIYnumber.h"

namespace vexa {

VEXA_COMPONENT(GiftBagItem_Gui, Name_txt, score, Time_Hour, Time_Minute, Time_Second, Bag_num, cost_num, Bag_Img,
               Buy_Btn);

void GiftBagItem_Gui::show(const pb::MallInfo& offer) const {
    const pb::Prop &good = offer.Goods.at(0), &price = offer.Costs.at(0);
    Name_txt->text = offer.Name;
    showScore(*score, offer.battleScore);
    Bag_Img->setSprite(propIcon(good.Id));
    Bag_num->text = "x" + std::to_string(good.Num);
    cost_num->text = std::to_string(wholeYuan(price)) + "元";

    // Worked out once for each call: the three numbers stay as they are until `show` runs again.
    const TimeLeft left = TimeLeft::until(offer.expiredTime);
    Time_Hour->text = std::to_string(left.hours);
    Time_Minute->text = std::to_string(left.minutes);
    Time_Second->text = std::to_string(left.seconds);
    // The handler holds its own copy of the offer, because the reference may be gone by the time
    // of the tap. The currency is taken from the price's id now for the same reason.
    bindClick(*Buy_Btn, [offer, cost = Currency(price.Id)] { uiHub().iapManager->Purchase(offer, cost); });
}

}  // namespace vexa
