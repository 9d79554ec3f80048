// The popup over the first lost battle of a run: it advertises the newest milestone offer and leads into the shop.
// The result screen activates its object; without an offer it hides itself again.
#pragma once

#include <cstdint>

#include "net/protocol/Forward.h"
#include "ui/hub/BaseManager.h"

namespace vexa {

class Button;
class Image;
class Text;

class FailPopPanel : public BaseManager {
public:
    Ref<Button> closeBtn, toshopBtn;
    Ref<Image> goodImg1, goodImg2;
    Ref<Text> goodNum1, goodNum2, desTxt, hourTxt, minTxt, secTxt;

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

private:
    void showOffer(const pb::MallInfo& offer);
    void showTimeLeft();
    void goToShop();

    /// The end of the offer shown.
    std::int64_t time = 0;
};

}  // namespace vexa
