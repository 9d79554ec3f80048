/*
 * Walks a new player through the first set-up as a state machine, with `num` as the step. Taps on
 * the mask arrive at PanelBtnClick and taps on the right-hand image at RightImgBtn, while the
 * set-up screen reports choices, clearing and placing through the hooks. Where a control has to
 * stand above the mask, `lift` moves it to the stage; `show` then fills the bubble and aims the
 * pointer. One control at most is away from its parent, and `lifted_`, `home_` and `homeIndex_`
 * hold what putBack needs to return it.
 */
#include "setup/guide/GameGuideManager.h"

#include "data/records/Army.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "setup/guide/GuidePointer.h"
#include "setup/screens/SetUpArmy_Gui.h"
#include "ui/host/PackagesManager.h"
#include "ui/widgets/Bindings.h"

namespace vexa {
namespace {

constexpr float wholeScreenWidth = 2000;
constexpr float enemySideWidth = 577;
/// The first level's gold buys camels for all its places but these.
constexpr int placesLeftAfterCamels = 6;

constexpr std::string_view tapToGoOn = "点击任意位置继续";
constexpr std::string_view fillToGoOn = "放满之后，再点一次地面继续";

constexpr Vec2 top{0.5f, 1}, topRight{1, 1}, bottom{0.5f, 0}, bottomRight{1, 0};

}  // namespace

VEXA_COMPONENT(GameGuideManager, screen, Level_UIs, Background_Top, Background_Armies, Info_Panel, joystick,
               ResetArmy_Btn, StartGame_Btn, Man_Toggle, Cavalry_Toggle, Camel_Toggle, arrowKeys, panelBtn, rightImgBtn,
               middleImg, stage, ground, lookArea, pointer, bubble, guideText, noteText);

void GameGuideManager::onCreate() {
    // Kept because the Camera step makes the mask transparent; setMask gives it this colour again.
    maskColor_ = panelBtn->object().require<Image>().color;
    bindClick(*panelBtn, [this] { PanelBtnClick(); });
    bindClick(*rightImgBtn, [this] { RightImgBtn(); });
}

void GameGuideManager::onLateUpdate() {
    // The guide starts while the level select is still fading out.
    object().require<CanvasGroup>().alpha = screen->isShown() ? 1 : 0;
    // Placed anew on each update, as the anchor may move. For the first hint, offset {-100, 30}
    // with pivot `bottom` puts the middle of the bubble's lower edge 100 left of the anchor's
    // pivot and 30 above it.
    if (hint_.anchor) bubble->moveTo(Vec2(object().toLocal(hint_.anchor->position())) + hint_.offset);
}

void GameGuideManager::RefreshPanel() {
    if (!isGuideShow) return;
    num = Step::Budget;
    screen->Melee_Toggle->setOn(true);
    setMask(true);
    setRightImg(enemySideWidth, false);
    middleImg->setActive(false);
    lift(*Level_UIs);
    show({"这里显示了您可以使用的金钱和放置单位的数量", tapToGoOn, Level_UIs->object(), {-100, 30}, bottom}, *Level_UIs,
         Gesture::Read);
}

void GameGuideManager::GuidePanelOver() {
    putBack();
    isGuideShow = false;
    object().setActive(false);
}

// The Budget branch leaves `num` alone: choosing the soldier is what moves on, and further taps on
// the mask just show the same hint again. The Battle branch repeats itself likewise until
// GuidePanelOver.
void GameGuideManager::PanelBtnClick() {
    if (num == Step::Budget) {
        lift(*Background_Armies);
        show({"这里显示了您可以\n放置和未解锁的单位\n请点击士兵",
              "",
              Background_Armies->object(),
              {800, -100},
              {1, 0.6f}},
             *Man_Toggle, Gesture::Use);
    } else if (num == Step::Camera) {
        num = Step::Battle;
        putBack();
        rightImgBtn->object().setActive(false);
        panelBtn->object().require<Image>().color = {0, 0, 0, 0};
        show({"对战开始后，拖拽屏幕右侧可调整镜头角度", tapToGoOn, ResetArmy_Btn->object(), {-100, 260}, topRight},
             *lookArea, Gesture::Read);
    } else if (num == Step::Battle) {
        lift(*StartGame_Btn);
        show({"新手教程完毕，点击按钮，开始战斗吧！", "", StartGame_Btn->object(), {-90, 90}, bottomRight},
             *StartGame_Btn, Gesture::Use);
    }
}

// Tapped by the player at the Values step alone. At PlaceSoldiers and PlaceCamels the image is not
// interactable, and placementTried makes the call instead.
void GameGuideManager::RightImgBtn() {
    if (num == Step::Values) {
        num = Step::PlaceSoldiers;
        middleImg->setActive(false);
        setRightImg(enemySideWidth, false);
        show({"请点击或拖拽左侧地面，放置尽量多的士兵", fillToGoOn, object(), {140, 0}, {0.25f, 1.2f}}, *ground,
             Gesture::Use);
    } else if (num == Step::PlaceSoldiers) {
        num = Step::Clear;
        lift(*ResetArmy_Btn);
        show({"点击此按键可一键清除已放置的单位，请点击", "", ResetArmy_Btn->object(), {-330, -50}, bottom},
             *ResetArmy_Btn, Gesture::Use);
    } else if (num == Step::PlaceCamels) {
        num = Step::Camera;
        setMask(true);
        showJoystick();
    }
}

void GameGuideManager::unitChosen(Army kind) {
    if (!isGuideShow) return;
    if (kind == Army::Man) {
        log::error("点击士兵");
        setMask(false);
        ShowInfoPanel("这里显示了您当前选择单位的等级和属性");
    } else if (kind == Army::Camel) {
        log::error("骑兵");
        middleImg->setActive(false);
        // The bubble stays where ShowArmiesPanel put it; its words and the marked control change.
        // `num` is already PlaceCamels, so placements count from here.
        show({"请放置尽量多的骆驼兵", fillToGoOn, hint_.anchor, hint_.offset, hint_.pivot}, *ground, Gesture::Use);
    }
}

void GameGuideManager::armyCleared() {
    if (!isGuideShow) return;
    ShowTopPanel("点击此处可切换显示的兵种类别,请点击骑兵");
    middleImg->setActive(true);
}

void GameGuideManager::cavalryTabChosen() {
    if (isGuideShow) ShowArmiesPanel("请点击选中骆驼兵");
}

void GameGuideManager::placementTried(int placesLeft) {
    // Testing the step makes one filling count once: at 0 places left PlaceSoldiers turns into
    // Clear, and further attempts change nothing. The camels need exactly 6 places left, so 7 or 5
    // does not move on.
    const bool soldiersPlaced = num == Step::PlaceSoldiers && placesLeft == 0;
    const bool camelsPlaced = num == Step::PlaceCamels && placesLeft == placesLeftAfterCamels;
    if (isGuideShow && (soldiersPlaced || camelsPlaced)) RightImgBtn();
}

void GameGuideManager::ShowInfoPanel(std::string_view text) {
    num = Step::Values;
    setRightImg(wholeScreenWidth, true);
    lift(*Info_Panel);
    show({text, tapToGoOn, Info_Panel->object(), {-86, -55}, topRight}, *Info_Panel, Gesture::Read);
}

void GameGuideManager::ShowTopPanel(std::string_view text) {
    lift(*Background_Top);
    show({text, "", Background_Top->object(), {450, -80}, top}, *Cavalry_Toggle, Gesture::Use);
}

void GameGuideManager::ShowArmiesPanel(std::string_view text) {
    num = Step::PlaceCamels;
    lift(*Background_Armies);
    show({text, "", Background_Armies->object(), {630, -30}, topRight}, *Camel_Toggle, Gesture::Use);
}

void GameGuideManager::showJoystick() {
    Hint hint{"拖拽此按钮可调整镜头位置", "点击空白处继续", joystick->object(), {360, 0}, bottom};
    lift(*joystick);
    // With a keyboard the joystick is still lifted, but the arrow keys are marked, and
    // Gesture::Read lets a tap on the stage fall through to the mask.
    if (!PackagesManager::usesKeyboardAndMouse()) return show(hint, *joystick, Gesture::Use);
    hint.note = "电脑上请改按方向键，点击屏幕继续";
    show(hint, *arrowKeys, Gesture::Read);
}

void GameGuideManager::show(const Hint& hint, Rect& marked, Gesture gesture) {
    hint_ = hint;
    guideText->text = hint.text;
    noteText->text = hint.note;
    noteText->object().setActive(!hint.note.empty());
    bubble->pivot = hint.pivot;
    bubble->object().setActive(false);  // So that it pops in again.
    bubble->object().setActive(true);

    // Compared by address: the drag area is on just for the hint that marks it, and lies over
    // nothing at the other steps.
    lookArea->object().setActive(&marked == lookArea.get());
    pointer->target = marked;
    pointer->hand->setActive(gesture == Gesture::Use);
    // A tap on a control that is only being explained moves on, like one beside it.
    stage->require<CanvasGroup>().blocksRaycasts = gesture == Gesture::Use;
}

/// The stage and the controls' containers all fill the screen, so a control keeps its local place.
void GameGuideManager::lift(Rect& control) {
    // Must come first: a control lifted twice running would otherwise record the stage as its
    // home, and a different one would stay on the stage with its home forgotten.
    putBack();
    lifted_ = control.object();
    home_ = lifted_->parent();
    homeIndex_ = lifted_->siblingIndex();
    lifted_->setParent(stage, false);
}

void GameGuideManager::putBack() {
    if (!lifted_) return;
    lifted_->setParent(home_, false);
    // Set after the parent, since the index counts among the home's children.
    lifted_->setSiblingIndex(homeIndex_);
    lifted_ = {};
}

void GameGuideManager::setMask(bool shown) {
    panelBtn->object().require<Image>().color = maskColor_;
    panelBtn->object().setActive(shown);
}

void GameGuideManager::setRightImg(float width, bool interactable) {
    rightImgBtn->interactable = interactable;
    rightImgBtn->object().setActive(true);
    Rect::of(rightImgBtn->object()).resize({width, 0});
}

}  // namespace vexa
