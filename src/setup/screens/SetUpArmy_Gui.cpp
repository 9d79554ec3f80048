/*
 * Shows and binds the controls of army set-up, with one table of six pages at its centre.
 * `pages()` ties each tab to its card panel and its handler, and binding, clearing and opening all
 * walk that table. A tab's change event runs its handler, which opens a page only when the tab has
 * turned on. The bind functions add listeners on each call, so calling one twice makes a click act
 * twice.
 */
#include "setup/screens/SetUpArmy_Gui.h"

#include "battle/sound/Audio_Manager.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "setup/Level_Manager.h"
#include "ui/widgets/Bindings.h"

namespace vexa {

VEXA_COMPONENT(SetUpArmy_Gui, LockedPanel, preventTapPanel, startGame_Btn, placeRemoveArmy_Btn, playFirstIncomplete_Btn,
               resetArmy_Btn, changeLevelDesign_Btn, back_Btn, nextLevel_Btn, previousLevel_Btn, placeRemove_Img,
               placeArmy, removeArmy, levelDesign_Img, Melee_Toggle, Ranged_Toggle, Cavalry_Toggle, Heavy_Toggle,
               Special_Toggle, Epic_Toggle, meleePanel, rangedPanel, cavalryPanel, heavyPanel, specialPanel, epicPanel,
               PlayLevels_UIs, Levels_UIs, level_Txt, gold_Txt, armyNumber_Txt, PlayCustom_UIs, armyBlueNumber_Txt,
               armyRedNumber_Txt, armyBlueGold_Txt, armyRedGold_Txt, PlayMultiplayer_UIs, PlayerBg, EnemyBg,
               multiPlayerName_Txt, multiEnemyName_Txt, multiAvailableBlueGold_Txt, multiAvailableRedGold_Txt,
               multiBlueArmy_Txt, multiRedArmy_Txt, timer_Txt, timer_Img);

namespace {

// A page is hidden by its alpha and stays active, so `blocksRaycasts` has to change with it, or an
// unseen panel would catch the taps meant for the shown one. The tint goes to the second image
// found under the tab, so the order of a tab's images matters.
void markPage(const SetUpArmy_Gui::Page& page, bool chosen) {
    page.tab.object().getAllInChildren<Image>().at(1)->color = Color::hex(chosen ? 0xffffff : 0x000000);
    page.cards.alpha = chosen ? 1 : 0;
    page.cards.blocksRaycasts = chosen;
}

}  // namespace

// Each call builds a new list of references to the live controls, so the refs must be set before
// the first call. A new page needs its row here, and the loops over the list then pick it up.
std::vector<SetUpArmy_Gui::Page> SetUpArmy_Gui::pages() const {
    return {{*Melee_Toggle, *meleePanel, &SetUpArmy_Gui::MeleeArmyUIs},
            {*Ranged_Toggle, *rangedPanel, &SetUpArmy_Gui::RangedArmyUIs},
            {*Cavalry_Toggle, *cavalryPanel, &SetUpArmy_Gui::CavalryArmyUIs},
            {*Heavy_Toggle, *heavyPanel, &SetUpArmy_Gui::HeavyArmyUIs},
            {*Special_Toggle, *specialPanel, &SetUpArmy_Gui::SpecialArmyUIs},
            {*Epic_Toggle, *epicPanel, &SetUpArmy_Gui::EpicArmyUIs}};
}

void SetUpArmy_Gui::InitArmiesUIs() {
    MeleeArmyUIs(true);
}

void SetUpArmy_Gui::ResetArmiesUIs() {
    for (const Page& page : pages()) markPage(page, false);
}

void SetUpArmy_Gui::MeleeArmyUIs(bool status) {
    if (status) showPage(*Melee_Toggle);
}

void SetUpArmy_Gui::RangedArmyUIs(bool status) {
    if (status) showPage(*Ranged_Toggle);
}

void SetUpArmy_Gui::CavalryArmyUIs(bool status) {
    if (status) showPage(*Cavalry_Toggle);
}

void SetUpArmy_Gui::HeavyArmyUIs(bool status) {
    if (status) showPage(*Heavy_Toggle);
}

void SetUpArmy_Gui::SpecialArmyUIs(bool status) {
    if (status) showPage(*Special_Toggle);
}

void SetUpArmy_Gui::EpicArmyUIs(bool status) {
    if (status) showPage(*Epic_Toggle);
}

// Clears all six pages first, which is why a tab that turns off needs no handling of its own. The
// page is found by the toggle's address, so `tab` must be one of this screen's own toggles.
void SetUpArmy_Gui::showPage(const Toggle& tab) {
    ResetArmiesUIs();
    for (const Page& page : pages()) {
        if (&page.tab != &tab) continue;
        markPage(page, true);
        // With six children the indices run from 0 to 5 and this passes 6, which asks for the end
        // of the list, after the hidden pages.
        page.cards.object().setSiblingIndex(page.cards.object().parent()->childCount());
    }
}

void SetUpArmy_Gui::bindTabs() {
    for (const Page& page : pages()) {
        // `open` is copied into the listener because the list of pages is a temporary that dies
        // with the loop.
        page.tab.onValueChanged.add([this, open = page.open](bool on) {
            (this->*open)(on);
            interfaceSounds().MenuClick();
        });
    }
}

void SetUpArmy_Gui::AutoAction(bool status) {
    placeRemoveArmy_Btn->interactable = !status;
}

// The switch's present state is applied first, since the event reports only later changes.
void SetUpArmy_Gui::bindAutoAction(Toggle& automatic) {
    AutoAction(automatic.isOn());
    automatic.onValueChanged.add([this](bool on) {
        AutoAction(on);
        interfaceSounds().MenuClick();
    });
}

// A mode other than these three hides all the groups and leaves the back button enabled. The two
// ready banners start hidden in every mode.
void SetUpArmy_Gui::showControlsOf(GameMode mode) {
    PlayLevels_UIs->setActive(mode == GameMode::Levels);
    Levels_UIs->setActive(mode == GameMode::Levels);
    PlayCustom_UIs->setActive(mode == GameMode::Custom);
    PlayMultiplayer_UIs->setActive(mode == GameMode::Multiplayer);
    back_Btn->interactable = mode != GameMode::Multiplayer;
    changeLevelDesign_Btn->interactable = mode == GameMode::Custom;
    PlayerBg->setActive(false);
    EnemyBg->setActive(false);
}

void SetUpArmy_Gui::showPlaceAction(PlaceAction action) {
    placeRemove_Img->sprite = action == PlaceAction::Place ? placeArmy : removeArmy;
}

// A kind without a toggle has no card and is skipped. A placement level of 0 means not owned: the
// card still shows picture and price, but it is locked and its toggle is disabled.
void SetUpArmy_Gui::showUnitCards(const Level_Manager& levels) {
    for (const ArmyInspector& kind : levels.Armys) {
        if (!kind.army_Toggle) continue;
        const GameObject& card = kind.army_Toggle->object();
        const bool owned = levels.placementLevel(kind) > 0;
        card.at<Image>("Army_Img").setSprite(kind.SP);
        card.at<Text>("Price_Bg/Price_Txt").text = std::to_string(kind.price);
        card.at("Lock_Panel").setActive(!owned);
        kind.army_Toggle->setEnabled(owned);
    }
}

// The listeners keep references to `levels` and to the elements of `levels.Armys`, so that list
// must not be resized or replaced while the cards can be clicked. `chosen` is copied and may go
// out of scope.
void SetUpArmy_Gui::bindUnitCards(Level_Manager& levels, const std::function<void(Army)>& chosen) {
    for (const ArmyInspector& kind : levels.Armys) {
        if (!kind.army_Toggle) continue;
        kind.army_Toggle->onValueChanged.add([&levels, &kind, chosen](bool on) {
            // Changing cards turns one toggle off and another on; only the one turned on may
            // choose a kind.
            if (!on) return;
            if (chosen) chosen(kind.army);
            levels.SetValuesArmyInspector(kind);
            interfaceSounds().MenuClick();
        });
    }
}

}  // namespace vexa
