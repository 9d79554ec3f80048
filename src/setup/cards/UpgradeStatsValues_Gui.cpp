/*
 * Runs the card screen: a sorted list of cards, a detail panel and the celebration of an upgrade.
 * Show rebuilds the rows from the save store; pressing a row makes its card currentArmy, which the
 * upgrade button and refeshLevel read later. The button just sends a request, so new values appear
 * when refeshLevel, Show or ReflashLevelUP runs after the store has changed.
 */
#include "setup/cards/UpgradeStatsValues_Gui.h"

#include <fmt/core.h>

#include "data/store/LocalStore_Saves.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/CameraImage.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Dropdown.h"
#include "net/NetManager.h"
#include "setup/Level_Manager.h"
#include "setup/cards/ArmyShow.h"
#include "setup/cards/CardDetail.h"
#include "setup/cards/CardPortrait.h"
#include "setup/cards/CardProgress.h"
#include "setup/cards/Flag_Gui.h"
#include "ui/hub/Ui_Manager.h"
#include "ui/lobby/Main_Gui.h"
#include "ui/widgets/Bindings.h"

namespace vexa {

VEXA_COMPONENT(UpgradeStatsValues_Gui, back_Btn, Coin, consumables_Txt, Item, ColorGray, Sort, SortMode, ArmyPanel,
               closeInfo_Btn, InfoPanel, stage, ArmyShow, LevelUp, Black, Flag, failBuyStart, failBuyTarget);

void UpgradeStatsValues_Gui::onCreate() {
    // A root of its own, so that the canvas does not scale it.
    ArmyShow_Go = instantiateInactive(*stage);
    // The image on this screen takes its camera from the copied stage, so the copy has to exist
    // first.
    ArmyShow->camera = ArmyShow_Go->at<Camera>("Camera");
}

void UpgradeStatsValues_Gui::onStart() {
    bindBack(*back_Btn, [this] {
        uiHub().SetWhichGuiIsOpen(WhichGuiIsOpen::CanQuit);
        uiHub().OpenPanel(*this, *uiHub().main_Gui);
    });
    bindBack(*ArmyPanel, [this] { CloseInfo(); });
    bindBack(*closeInfo_Btn, [this] { CloseInfo(); });
    InfoPanel->object().require<Button>().onClick.add([this] { InfoPanel->SkillDes->setActive(false); });
    InfoPanel->Buy_Button->onClick.add(
        [] { uiHub().netManager->upGradePlayerCardReq(int(uiHub().level_Manager->currentArmy->army)); });
    Black->onClick.add([this] { setLevelUpShown(false); });
    Sort->onValueChanged.add([this](int v) { SortChoice(v); });
}

void UpgradeStatsValues_Gui::Show() {
    BaseManager::Show();
    ReflashPlane();
    init();
}

// The back key leaves the screen whatever is open on it.
void UpgradeStatsValues_Gui::Close() {
    BaseManager::Close();
    // Puts away the celebration, the details and the sort menu, so that the next Show starts
    // without them.
    setLevelUpShown(false);
    CloseInfo();
    Sort->close();
}

void UpgradeStatsValues_Gui::ReflashPlane() {
    Coin->text = std::to_string(LocalStore_Saves::LoadCoins());
    consumables_Txt->text = std::to_string(LocalStore_Saves::LoadConsumables());
}

void UpgradeStatsValues_Gui::init() {
    clearRows(*Item);
    // These refer to the rows just cleared.
    ArmyItems.clear();
    bool anyUpgrade = false;
    // The |= operator does not short-circuit, so every card gets its row even after a ready one is
    // found.
    for (ArmyInspector& card : uiHub().level_Manager->Armys) anyUpgrade |= addCard(card);
    // New rows stand in card order until the last chosen sort is applied again.
    SortChoice(SortMode);
    for (GameObject* mark : {uiHub().main_Gui->CanUp, uiHub().main_Gui->RedPoint}) mark->setActive(anyUpgrade);
}

/// True if the card is marked as ready for an upgrade.
bool UpgradeStatsValues_Gui::addCard(ArmyInspector& card) {
    const GameObject& item = *ArmyItems.emplace_back(addRow(*Item, card.id));
    const CardPortrait& portrait = item.require<CardPortrait>();
    portrait.show(card);
    // The row keeps a reference to the card, so Armys must not move its cards while rows exist.
    bindClick(item.require<Button>(), [this, &card] { ShowInfo(card); });

    const int level = card.LoadStatsLvL();
    item.at("Info").setActive(level > 0);
    item.at("Lock").setActive(level == 0);
    // Level 0 means locked: the row is greyed and never counts as ready.
    if (level == 0) {
        portrait.ChangeColor(ColorGray);
        item.at<Text>("Lock/Name").text = card.name;
        return false;
    }

    const GameObject& info = item.at("Info");
    const bool hasCopies = showCopies(card, info.at<Image>("ExpSlider/Slider"), info.at<Text>("ExpSlider/ExpText"));
    const bool ready = hasCopies && LocalStore_Saves::LoadCoins() > card.StatsValuesLvL[level].coin;
    info.at<Text>("Lv_Text").text = fmt::format("{} lv{}", card.name, level);
    // A ready card swaps its name and progress bar for the upgrade mark.
    info.at("Lv_Text").setActive(!ready);
    info.at("ExpSlider").setActive(!ready);
    info.at("CanUp").setActive(ready);
    return ready;
}

void UpgradeStatsValues_Gui::SortChoice(int v) {
    SortMode = v;
    uiHub().level_Manager->SortArmys(ArmyItems, v);
}

void UpgradeStatsValues_Gui::refeshLevel() {
    if (const ArmyInspector* chosen = uiHub().level_Manager->currentArmy) SetUpgradeStatsTexts(*chosen);
}

void UpgradeStatsValues_Gui::ShowInfo(ArmyInspector& army) {
    ArmyShow_Go->setActive(true);
    // CloseInfo leaves this set, so refeshLevel keeps working on the last card chosen.
    uiHub().level_Manager->currentArmy = &army;
    SetUpgradeStatsTexts(army);
    ArmyPanel->object().setActive(true);
}

void UpgradeStatsValues_Gui::CloseInfo() {
    ArmyShow_Go->setActive(false);
    ArmyPanel->object().setActive(false);
    InfoPanel->SkillDes->setActive(false);
}

void UpgradeStatsValues_Gui::SetUpgradeStatsTexts(const ArmyInspector& army) {
    InfoPanel->show(army);
    for (GameObject* model : ArmyShow_Go->at("Army").children()) {
        // The figure is found by its object's name, which must equal the enum name of the unit
        // kind; the others are hidden.
        if (model->name == enumName(army.army)) {
            // Qualified because the member ArmyShow hides the class of that name.
            model->require<vexa::ArmyShow>().showLevel(army.LoadStatsLvL());
        } else {
            model->setActive(false);
        }
    }
}

void UpgradeStatsValues_Gui::ReflashLevelUP(const ArmyInspector& card) {
    Flag->show(card);
    // An upgrade that arrives with the screen closed fills the banner but does not pop it up.
    setLevelUpShown(isShown());
}

void UpgradeStatsValues_Gui::setLevelUpShown(bool shown) {
    LevelUp->setActive(shown);
    // The picture of the turning figure gives way to the celebration and returns after it.
    ArmyShow->object().setActive(!shown);
}

}  // namespace vexa
