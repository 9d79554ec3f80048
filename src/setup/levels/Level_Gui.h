// The level select screen: one chapter at a time as a row of levels with their stars, the picked level's map and
// rewards, and the reward for all of a chapter's stars. It is rebuilt each time it opens.
#pragma once

#include <string>
#include <vector>

#include "ui/hub/BaseManager.h"

namespace vexa {

class Button;
class Image;
class ScrollRect;
class Text;
struct LevelValues;

class Level_Gui : public BaseManager {
public:
    /// The templates of a level and of a reward.
    Ref<GameObject> LevelItem, RewardItem;
    Ref<ScrollRect> levelList;
    Ref<GameObject> RedPoint;
    Ref<Image> Map;
    Ref<Button> back_Btn, Play_Btn, Star_Btn, Last_Unit, Next_Unit;
    Ref<Text> Unit_Txt, Star_Txt, Reward_Text, description_Txt;
    /// Picture paths: of a star, and of a level's ground with stars and without.
    std::string GoldStar, GrayStar, Completed, Incomplete;

    /// The chapter on view, and its levels in order.
    int Unit_Now = 1;
    std::vector<Ref<GameObject>> LevelItemGameObj;

    void onStart() override;
    void Show() override;

    /// Shows the stars of the chapter on view, and whether its reward can be claimed.
    void refreshChapterStars();
    void SetRewardButton(bool state);

private:
    void InitLevelPanel();
    void ChangeUnit(int currentChapter, bool Add) { refrshLevelPanel(currentChapter + (Add ? 1 : -1)); }
    void refrshLevelPanel(int currentChapter);
    void addLevel(const LevelValues& level);
    void SetStarNum(const GameObject& go, int num) const;
    void ReflashStar(int Star_now, int Star_count);
    void showDetails(const LevelValues& level);
    void ReflashReward(const LevelValues& level);
    void ReflashMap(int map);
    bool rewardClaimed() const;
    void claimReward() const;
};

}  // namespace vexa
