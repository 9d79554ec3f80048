/*
 * Finds the countdown's block as the parent of its image, and hides that block with each SetCanvas
 * call outside an online match.
 */
#include "setup/screens/Game_Gui.h"

#include "engine/scene/ComponentType.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "setup/Level_Manager.h"
#include "setup/cameras/Camera_Best.h"
#include "setup/cameras/Camera_Head.h"
#include "setup/cameras/Camera_SetupArmy.h"
#include "setup/cameras/Joystick_Single.h"
#include "ui/hub/Ui_Manager.h"

namespace vexa {

VEXA_COMPONENT(Game_Gui, cameraBestPanel, cameraHeadPanel, surrenderPanel, pause_Btn, surrender_Btn,
               confirm_surrender_Btn, refuse_surrender_Btn, cameraBest_JoystickMove, cameraSetup_JoystickMove,
               cameraBest, cameraHead, cameraSetup, Time_text, Time_Img);

GameObject& Game_Gui::timerBlock() const {
    return *Time_Img->object().parent();
}

void Game_Gui::SetCanvas(bool shown) {
    CanvasHolder::SetCanvas(shown);
    // The hub may not exist, so `instance` is tested before uiHub() is used; without a hub the
    // battle counts as offline. Online, the block is left as it was.
    const bool online = Ui_Manager::instance && uiHub().level_Manager->gameMode == GameMode::Multiplayer;
    if (!online) timerBlock().setActive(false);
}

}  // namespace vexa
