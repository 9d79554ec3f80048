// The unit card screen: a card for every kind with its level and copies, the chosen card's details beside its turning
// model, and the banner after an upgrade. Levels and copies come from the save store; only the server changes them.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "ui/hub/BaseManager.h"

namespace vexa {

class ArmyInspector;
class Button;
class CameraImage;
class CardDetail;
class Dropdown;
class Flag_Gui;
class Text;

class UpgradeStatsValues_Gui : public BaseManager {
public:
    Ref<Button> back_Btn;
    /// The coins and the diamonds.
    Ref<Text> Coin, consumables_Txt;
    /// The template of a card, and the tint of a locked one.
    Ref<GameObject> Item;
    Color ColorGray;
    /// The two ends of the hub's flash for a failed upgrade.
    Color failBuyStart, failBuyTarget = Color::hex(0xff0000);
    Ref<Dropdown> Sort;
    /// 0 puts quality first, 1 level.
    int SortMode = 0;

    /// The detail panel's background, which closes it as its close button does.
    Ref<Button> ArmyPanel, closeInfo_Btn;
    Ref<CardDetail> InfoPanel;
    /// The template of the stage on which the models turn, and the picture of that stage.
    Ref<GameObject> stage;
    Ref<CameraImage> ArmyShow;

    Ref<GameObject> LevelUp;
    Ref<Button> Black;
    Ref<Flag_Gui> Flag;

    /// In the catalogue's order, whatever the order on screen.
    std::vector<Ref<GameObject>> ArmyItems;

    void onCreate() override;
    void onStart() override;
    void Show() override;
    void Close() override;

    /// Shows the stored coins and diamonds.
    void ReflashPlane();
    /// Rebuilds the cards, and lights the lobby's marks if one can be upgraded.
    void init();
    /// Shows the chosen card's details anew.
    void refeshLevel();
    /// Celebrates the upgrade of this card, which need not be the one on view by now.
    void ReflashLevelUP(const ArmyInspector& card);

private:
    bool addCard(ArmyInspector& card);
    void SortChoice(int v);
    void ShowInfo(ArmyInspector& army);
    void CloseInfo();
    void SetUpgradeStatsTexts(const ArmyInspector& army);
    void setLevelUpShown(bool shown);

    Ref<GameObject> ArmyShow_Go;
};

}  // namespace vexa
