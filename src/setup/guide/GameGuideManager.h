// The guide through a new player's first set-up. It darkens the screen, lifts one control at a time above its mask with
// a hint beside it, and moves on when the player has done what the hint asks. Its hooks do nothing unless it runs.
#pragma once

#include <string_view>

#include "engine/scene/GameObject.h"

namespace vexa {

class Button;
class GuidePointer;
class Rect;
class SetUpArmy_Gui;
class Text;
enum class Army;

class GameGuideManager : public Component {
public:
    // The set-up screen, the controls that are lifted, and those that are only pointed at.
    Ref<SetUpArmy_Gui> screen;
    Ref<Rect> Level_UIs, Background_Top, Background_Armies, Info_Panel, joystick, ResetArmy_Btn, StartGame_Btn;
    Ref<Rect> Man_Toggle, Cavalry_Toggle, Camel_Toggle, arrowKeys;

    /// The dark mask, which a tap moves on.
    Ref<Button> panelBtn;
    /// Invisible: at one step the whole screen's "next", otherwise it keeps taps off the enemy's side.
    Ref<Button> rightImgBtn;
    /// Keeps taps off the field while the player changes the kind.
    Ref<GameObject> middleImg;
    /// Holds the lifted control.
    Ref<GameObject> stage;
    /// Where the player is asked to place units, and to drag during the battle.
    Ref<Rect> ground, lookArea;
    Ref<GuidePointer> pointer;
    Ref<Rect> bubble;
    Ref<Text> guideText, noteText;

    bool isGuideShow = false;

    void onCreate() override;
    void onLateUpdate() override;

    /// Starts from the first hint, if `isGuideShow` is set.
    void RefreshPanel();
    /// Ends the guide at any step, and puts the lifted control back.
    void GuidePanelOver();

    // What the player does on the set-up screen.
    void unitChosen(Army kind);
    void armyCleared();
    void cavalryTabChosen();
    /// Every attempt counts, also one that is refused.
    void placementTried(int placesLeft);

private:
    enum class Step { Budget, Values, PlaceSoldiers, Clear, PlaceCamels, Camera, Battle };

    /// What the player is to do with the marked control: only look at it, or use it.
    enum class Gesture { Read, Use };
    struct Hint {
        std::string_view text;
        /// In smaller letters: how to go on.
        std::string_view note;
        /// The bubble's `pivot` lies at `offset` from the pivot of `anchor`.
        Ref<GameObject> anchor;
        Vec2 offset{0};
        Vec2 pivot{0.5f};
    };

    void PanelBtnClick();
    void RightImgBtn();
    void ShowInfoPanel(std::string_view text);
    void ShowTopPanel(std::string_view text);
    void ShowArmiesPanel(std::string_view text);
    void showJoystick();
    void show(const Hint& hint, Rect& marked, Gesture gesture);
    void lift(Rect& control);
    void putBack();
    void setMask(bool shown);
    void setRightImg(float width, bool interactable);

    Step num = Step::Budget;
    Hint hint_;
    Color maskColor_;
    Ref<GameObject> lifted_, home_;
    int homeIndex_ = 0;
};

}  // namespace vexa
