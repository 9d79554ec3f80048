// The celebration event, where gold bars are exchanged for rewards. The screen shows the rewards in groups; a group
// opens a popup in which the player chooses how often to take each of its items.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "net/protocol/LobbyRecords.h"
#include "ui/hub/BaseManager.h"

namespace vexa {

class Button;
class CelebrationCardItem;
class CelebrationMainItem;
class Text;

class Celebration_Gui : public BaseManager {
public:
    using Rows = std::vector<pb::ActivityRewardInfo>;
    /// Coins form the group 10001, and everything else that of its quality level.
    struct Group {
        int key = 0;
        Rows rows;
    };

    /// In the order of each group's first row.
    std::vector<Group> MainItemList;
    std::vector<Ref<CelebrationMainItem>> MainItems;
    std::vector<Ref<CelebrationCardItem>> Poplist;
    /// The gold bars that the choice in the popup leaves unspent.
    std::int64_t goldnum = 0;

    Ref<GameObject> PopChoose;
    /// The templates of a group and of a card.
    Ref<GameObject> MainItem, ChooseItem;
    /// Shown in place of the groups when there are none.
    Ref<GameObject> emptyNote;
    Ref<Text> NowGoldBar, DataTime, unspent_txt;
    Ref<Button> BuyBtn, JumpBtn;
    /// The background and the close button, of the screen and of the popup.
    std::vector<Ref<Button>> closeButtons, popupCloseButtons;

    void onCreate() override;
    void Show() override;

    void ReflashInfo(const std::optional<pb::ActivityInfo>& info);
    void ReflashGoldBar() const;
    void ReflashPopChoose(const Rows& rows);
    /// Hides every card's plus, or shows those of the cards below their limit.
    void SetAllAdd(bool on) const;
    /// Takes from `goldnum`, or gives back to it.
    void spend(std::int64_t goldBars);

private:
    void addGroup(const Group& group);
    void exchange() const;
    void openShop();
};

}  // namespace vexa
