// The bridge to the host's rewarded videos. It remembers what the present video is for and reports a finished one to
// the server, which alone grants the reward.
#pragma once

#include "engine/scene/Component.h"

namespace vexa {

enum class RewardType { voidtype, sign_more_diamond, refresh_daily, cut_box_time, more_coin };

class ADManger : public Component {
public:
    /// The slot of the chest whose wait a video shortens.
    static inline int box_location = 0;
    RewardType rewardType = RewardType::voidtype;
    bool isLoadAd = false;

    void onStart() override;
    /// Videos exist on two channels only.
    static bool channelHasVideos();
    bool canOfferVideo() const { return channelHasVideos() && isLoadAd; }
    void Video(RewardType type);
    // Kinds of advertisement that the game never shows.
    static void Inter();
    static void Banner();
    static void NativeInter();
    static void NativeBanner();

    // The host's callbacks.
    void SetIsLoadADTrue();
    void SetIsLoadADFalse();
    void VideoCallback() const;
};

}  // namespace vexa
