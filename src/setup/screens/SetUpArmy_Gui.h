// The controls of the army set-up screen. The hub, or the tutorial, binds and drives them.
#pragma once

#include <functional>
#include <vector>

#include "data/records/GameMode.h"
#include "engine/ui/Sprite.h"
#include "ui/hub/BaseManager.h"

namespace vexa {

class Button;
class Image;
class Level_Manager;
class Text;
class Toggle;
enum class Army;
enum class PlaceAction;

class SetUpArmy_Gui : public CanvasHolder {
public:
    /// Shown while the chosen level is locked.
    Ref<GameObject> LockedPanel;
    /// Keeps taps off the field while the camera flies back.
    Ref<GameObject> preventTapPanel;
    Ref<Button> startGame_Btn, placeRemoveArmy_Btn, playFirstIncomplete_Btn, resetArmy_Btn, changeLevelDesign_Btn,
        back_Btn, nextLevel_Btn, previousLevel_Btn;
    /// The picture on the place/remove button, and its two faces.
    Ref<Image> placeRemove_Img;
    Sprite placeArmy, removeArmy;
    Ref<Image> levelDesign_Img;

    // The six pages of unit cards.
    Ref<Toggle> Melee_Toggle, Ranged_Toggle, Cavalry_Toggle, Heavy_Toggle, Special_Toggle, Epic_Toggle;
    Ref<CanvasGroup> meleePanel, rangedPanel, cavalryPanel, heavyPanel, specialPanel, epicPanel;

    // A level.
    Ref<GameObject> PlayLevels_UIs, Levels_UIs;
    Ref<Text> level_Txt, gold_Txt, armyNumber_Txt;

    // The sandbox.
    Ref<GameObject> PlayCustom_UIs;
    Ref<Text> armyBlueNumber_Txt, armyRedNumber_Txt, armyBlueGold_Txt, armyRedGold_Txt;

    // An online match. PlayerBg and EnemyBg are the "ready" banners of blue and red.
    Ref<GameObject> PlayMultiplayer_UIs, PlayerBg, EnemyBg;
    Ref<Text> multiPlayerName_Txt, multiEnemyName_Txt, multiAvailableBlueGold_Txt, multiAvailableRedGold_Txt,
        multiBlueArmy_Txt, multiRedArmy_Txt, timer_Txt;
    Ref<Image> timer_Img;

    /// Opens the first page.
    void InitArmiesUIs();
    void ResetArmiesUIs();
    /// Each takes its tab's new state, and opens its page when that is on.
    void MeleeArmyUIs(bool status);
    void RangedArmyUIs(bool status);
    void CavalryArmyUIs(bool status);
    void HeavyArmyUIs(bool status);
    void SpecialArmyUIs(bool status);
    void EpicArmyUIs(bool status);
    void bindTabs();
    /// While the switch is on, a touch chooses between placing and removing, and the button rests.
    void AutoAction(bool status);
    void bindAutoAction(Toggle& automatic);
    void showControlsOf(GameMode mode);
    void showPlaceAction(PlaceAction action);
    /// Each card's picture, price and lock.
    void showUnitCards(const Level_Manager& levels);
    /// A card chooses the kind to place, after telling `chosen`, which may be empty.
    void bindUnitCards(Level_Manager& levels, const std::function<void(Army)>& chosen = {});

    struct Page {
        Toggle& tab;
        CanvasGroup& cards;
        void (SetUpArmy_Gui::*open)(bool status);
    };
    std::vector<Page> pages() const;

private:
    void showPage(const Toggle& tab);
};

}  // namespace vexa
