// Operations of the hub that no screen uses at present.
#include <fmt/core.h>

#include "battle/controller/GameController.h"
#include "battle/result/GameOver_Gui.h"
#include "battle/sound/Audio_Manager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "net/match/MultiplayerConnect_Gui.h"
#include "setup/Level_Manager.h"
#include "setup/cards/UpgradeStatsValues_Gui.h"
#include "setup/levels/LevelStats_Gui.h"
#include "setup/screens/Game_Gui.h"
#include "ui/hub/Ui_Manager.h"
#include "ui/lobby/Main_Gui.h"
#include "ui/widgets/Bindings.h"

namespace vexa {
namespace {

// Goes to the second colour and back, 0.15 s each way, so the image ends in the first colour after
// 0.3 s. Running tweens are killed first, or an earlier flash would still be changing the same
// colour.
void flash(Image& image, Color from, Color to) {
    constexpr float eachWay = 0.15f;
    killTweens(image);
    image.color = from;
    tweenField(image, image.color, to, eachWay).ease(Ease::Linear).loops(2, LoopMode::Yoyo);
}

}  // namespace

void Ui_Manager::SetCanvasLoading(bool state) {
    if (main_Gui->canvas_Loading) main_Gui->canvas_Loading->setActive(state);
}

// Pins the rectangle where it stands, as fractions of its parent, so that it scales with it. An
// element from 250 to 750 in a parent from 0 to 1000 gets anchors 0.25 and 0.75. The parent must
// have a Rect of non-zero size.
void Ui_Manager::SetAnchors(Rect& tempRect) {
    tempRect.rebuild();
    const Area own = tempRect.onScreen(), parent = Rect::of(*tempRect.object().parent()).onScreen();
    tempRect.anchor = Anchor{(own.min - parent.min) / parent.size(), (own.max - parent.min) / parent.size()};
    tempRect.margin = {};
    tempRect.moveTo(Vec2(0));
    tempRect.rebuild();
}

void Ui_Manager::LevelStats_Initialize() {
    clearRows(*levelStats_Gui->cell);
    // The kept images belong to the rows just removed, so both lists are emptied together. Row
    // names count from 0 and labels from 1.
    ResultImages.clear();
    for (std::size_t i = 0; i < level_Manager->LevelsValues.size(); ++i) {
        GameObject& cell = addRow(*levelStats_Gui->cell, fmt::format("Image {}", i));
        cell.at<Text>("Text").text = fmt::format("关卡 {}", i + 1);
        ResultImages.emplace_back(cell.require<Image>());
    }
}

void Ui_Manager::SetLevelsStats() {
    // With a highest id of 3, cells 0 to 2 are marked. The second bound makes the call harmless
    // before LevelStats_Initialize has built the cells.
    for (int i = 0; i < level_Manager->GetHighestLevelId() && i < std::ssize(ResultImages); ++i) {
        ResultImages[i]->setSprite(levelStats_Gui->completed);
    }
}

void Ui_Manager::BattleCompletedFadeOut() {
    CanvasGroup* banner = gameOver_Gui->battleCompletedCanvasGroup;
    // Without a banner there is no fade to wait for, so the end is called directly. With one, it
    // comes after 0.7 + 0.35 = 1.05 s.
    if (!banner) return GameOverEnd();
    banner->fadeTo(0, 0.35f).delay(0.7f).ease(Ease::InOutSine).onComplete([this] { GameOverEnd(); });
}

void Ui_Manager::FailBuyShop(Image& tempImage) {
    flash(tempImage, Color::hex(0xffffff), Color::hex(0xff0000));
}

void Ui_Manager::CheckUpgradeDone(bool upgradeDone, Image* tempImage) {
    if (upgradeDone) {
        SetConsumablesTexts();
        return audio_Manager->UpgradeSucceed();
    }
    // The image is optional: without it the failure is still heard.
    if (tempImage) flash(*tempImage, upgradeStatsValues_Gui->failBuyStart, upgradeStatsValues_Gui->failBuyTarget);
    audio_Manager->UpgradeFailed();
}

// The handle is taken by value because the sequence goes on after its caller has returned.
Sequence Ui_Manager::SetInfoState(Ref<GameObject> tempTransform, bool openState) {
    constexpr float waitInfoAnimation = 0.1f;
    co_await seconds(waitInfoAnimation);
    tempTransform->at("Info_Panel").setActive(openState);
    tempTransform->at("Main_Panel").setActive(!openState);
}

void Ui_Manager::Disconnected() {
    gc->ResetEverything();
    // Closing sets the front screen to Between and starts a fade. The last line therefore comes
    // after it, so that the back key works in the lobby at once.
    CloseSetUpArmy();
    game_Gui->SetCanvas(false);
    multiplayerConnect_Gui->object().setActive(false);
    main_Gui->Show();
    whichGuiIsOpen = WhichGuiIsOpen::CanQuit;
}

}  // namespace vexa
