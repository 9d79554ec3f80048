// The screen of the medal track: the player's level and stars, the days left in the season, both tracks' rewards and
// the offer of the month card. A tap on a reward always asks the server, which decides.
#pragma once

#include <vector>

#include "net/protocol/Forward.h"
#include "ui/hub/BaseManager.h"

namespace vexa {

class Button;
class ScrollRect;
class Text;

class Medal_Gui : public BaseManager {
public:
    /// The track of the reward last tapped: the reply does not name it.
    int currentType = 0;
    std::vector<Ref<GameObject>> MedalItems;

    Ref<Button> back_Btn, unlock_Btn;
    Ref<Text> Level_text, Need_text, Time_text;
    /// The marks of one level's stars, in order.
    std::vector<Ref<GameObject>> stars;
    Ref<ScrollRect> list;
    /// The template of a level.
    Ref<GameObject> MedalItem;

    void onCreate() override;
    void Show() override;

    void refreshUI();
    void ItemClick(const pb::PlayerMonthCardRewardsInfo& info);

private:
    void CleanIteam();
    void addLevels();
    void fillHalf(const GameObject& half, const pb::PlayerMonthCardRewardsInfo& info, bool isNext);
    void showProgress() const;
    void scrollToNextReward() const;
};

}  // namespace vexa
