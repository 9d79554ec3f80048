/*
 * Passes advertisement calls to the host, and does nothing when none is bound. `Video` stores the
 * purpose before it calls the host, because `VideoCallback` gets no argument and reads it back to
 * build the report. The two load callbacks switch the flag that `canOfferVideo` tests.
 */
#include "ui/host/ADManger.h"

#include "engine/core/Log.h"
#include "engine/scene/ComponentType.h"
#include "net/NetManager.h"
#include "ui/host/AndroidTools.h"
#include "ui/hub/Ui_Manager.h"

namespace vexa {

VEXA_COMPONENT(ADManger);

void ADManger::onStart() {
    if (Host::bound) Host::bound->LoadAd();
}

bool ADManger::channelHasVideos() {
    return AndroidTools::channel == "oppo" || AndroidTools::channel == "huawei";
}

void ADManger::Video(RewardType type) {
    rewardType = type;
    if (Host::bound) Host::bound->Video();
}

void ADManger::Inter() {
    if (Host::bound) Host::bound->Inter();
}

void ADManger::Banner() {
    if (Host::bound) Host::bound->Banner();
}

void ADManger::NativeInter() {
    if (Host::bound) Host::bound->NativeInter();
}

void ADManger::NativeBanner() {
    if (Host::bound) Host::bound->NativeBanner();
}

void ADManger::SetIsLoadADTrue() {
    isLoadAd = true;
    log::error("广告按钮显示");
}

void ADManger::SetIsLoadADFalse() {
    isLoadAd = false;
    log::error("广告按钮隐藏");
}

void ADManger::VideoCallback() const {
    struct Report {
        int serverType;  // The server numbers the purposes differently.
        const char* line;
    };
    // Rows follow the order of `RewardType`: cut_box_time is 3 here and 4 for the server, while
    // more_coin is 4 here and 2 there.
    constexpr Report reports[] = {{0, "aaa   voidtype"},
                                  {1, "aaa  sign_more_diamond"},
                                  {3, "aaa  refresh_daily"},
                                  {4, "aaa   cut_box_time"},
                                  {2, "aaa   more_coin"}};
    // As an unsigned number a negative value becomes huge, so one comparison covers both ends.
    if (std::size_t(rewardType) >= std::size(reports)) return;
    const Report& report = reports[int(rewardType)];
    log::debug("{}", report.line);
    if (rewardType == RewardType::voidtype) return;
    // Only a chest video has a slot to name; the others send -1.
    uiHub().netManager->uploadAdvertisementResultReq(report.serverType,
                                                     rewardType == RewardType::cut_box_time ? box_location : -1);
}

}  // namespace vexa
