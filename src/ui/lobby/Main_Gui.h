// The lobby's main screen: the player's header and balances, the buttons to every other screen, the chat ticker, and
// the row of chest slots with their detail panel (Main_Gui_Chests.cpp).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/protocol/LobbyRecords.h"
#include "ui/hub/BaseManager.h"

namespace vexa {

class Button;
class DIYnumber;
class Image;
class Text;
struct PropShowInfo;

class Main_Gui : public BaseManager {
public:
    Ref<Button> playLevels_Btn, playCustom_Btn, playMultiplayer_Btn, upgradeStatsValues_Btn, settings_Btn,
        leaderboard_Btn, inApp_Btn, Medal_Btn, Union_Btn, Task_Btn, Coin_Btn, Diamond_Btn, Email_Btn, Chat_Btn,
        PlayerInfo_Btn, ConversionCode_Btn, BattleScore_Btn, Celebration_Btn;

    Ref<Image> Head_Image;
    Ref<Text> Text_Coin, Text_Diamond, Text_Nick, SeasonTime;
    Ref<DIYnumber> rank_txt;
    Ref<GameObject> emailRed, unionRed;
    /// The card screen shows these two while a card can be upgraded.
    Ref<GameObject> CanUp, RedPoint;
    Ref<GameObject> GameBg, EffObj;
    /// May be empty. The hub switches it.
    Ref<GameObject> canvas_Loading;

    /// The chest at `Location` k is in entry k - 1.
    std::vector<Ref<GameObject>> boxs;
    /// The chest detail panel and its parts.
    Ref<GameObject> BoxLook, Grid1, Grid2, Grid3, LookTime;
    Ref<Image> BoxImg;
    Ref<Text> BoxName, tip;
    Ref<Button> LookButton;

    void onStart() override;
    void onUpdate() override;
    void Show() override;
    void Close() override;

    /// The balances.
    void RefeshUI();
    /// The header.
    void RefeshUI(const pb::PlayerInfo& info);
    /// Rebuilds the chest row from the queue in `BoxManager`.
    void RefeshBox();
    /// `Type` is the channel: 1 world, 2 guild.
    void RefreshChat(int Type, std::string content);
    /// `button` is "email" or "union".
    void setRedPoint(std::string_view button, bool isShow);

private:
    using Chest = pb::PlayerTreasureInfo;

    void bindModes();
    void bindFullScreens();
    void bindPopups();

    // Chest row

    void bindChests();
    static void GotoGetBox();
    GameObject* slotOf(const Chest& chest) const;
    void CleanBoxs();
    void fillSlot(GameObject& slot, const Chest& chest);
    void CountOpenTime();
    void OnTimeSpanOver();

    /// The chest that is being counted down.
    std::optional<Chest> ShowTimeInfo;

    // Detail panel

    void OnBoxClick(const Chest& info);
    bool isOnView(const Chest& chest) const;
    void ReflashBoxLook(const Chest& pinfo);
    void pointLookAt(const Chest& chest);
    void offerUnlock(const Chest& chest);
    void offerOpen(const Chest& chest);
    void offerOpenAtOnce(const Chest& chest);
    void SetLookBtn(std::string_view btnpath, std::string name, std::string_view clockpath, std::string xiaohao);
    void SetLookGrid(const std::vector<PropShowInfo>& pp);
    static void SetGridbyPropg(GameObject& item, const PropShowInfo& prop);

    /// The chest that the panel shows, or showed last.
    Chest nowinfo;
};

}  // namespace vexa
