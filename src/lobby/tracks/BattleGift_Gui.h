// The rank-reward track: a table of rewards that unlock with the battle score, beside a bar that rises to the
// player's score. The server says which have been received, and decides every claim.
#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "data/records/LobbyRecords.h"
#include "engine/ui/Sprite.h"
#include "net/protocol/Forward.h"
#include "ui/hub/BaseManager.h"

namespace vexa {

class Button;
class Rect;
class ScrollRect;
class Text;

class BattleGift_Gui : public BaseManager {
public:
    std::vector<BattleGiftInfo> GiftInfos;
    /// One row for each of `GiftInfos`, rising with its index.
    std::vector<Ref<GameObject>> GiftList;
    /// The rows by their score.
    std::map<int, Ref<GameObject>> GiftDic;
    /// The bar's full height.
    float TotleProgress = 0;

    /// The templates of a row and of an offer's tag.
    Ref<GameObject> rewardGround, giftBag;
    Ref<GameObject> TipWindow;
    Ref<Button> TipButton, GetAllBtn, background_Btn, back_Btn;
    Ref<ScrollRect> list;
    Ref<Rect> score_progress_bg, score_progress_up;
    Ref<Text> score_txt;
    /// The look of a row that can be claimed is `unget`.
    Sprite get, unget;

    void onCreate() override;
    void Show() override;
    void Close() override;

    /// Called by the table loader, before this component's creation step.
    void InitRankRewardJson(std::string_view json);
    void refreshGiftState(const std::vector<int>& received) const;
    /// Tags the rows of these offers' scores. The game does not use it: the shop sells milestone offers.
    void InsideMileStone(const std::vector<pb::MallInfo>& offers);

private:
    void InitGift();
    void setProgress();
    float heightOfRow(std::size_t index) const;
    float filledHeight(int score) const;
    void hideLabelUnderScore(int score) const;
    void refreshUnlock() const;

    std::vector<Ref<GameObject>> giftBags_;
};

}  // namespace vexa
