// What the player sees of the controller: the result screen and the cameras.
#include <algorithm>

#include "battle/controller/GameController.h"
#include "battle/result/GameOver_Gui.h"
#include "battle/unit/BotMovement.h"
#include "engine/render/Camera.h"
#include "engine/scene/Tween.h"
#include "setup/cameras/Camera_Head.h"
#include "setup/screens/Game_Gui.h"
#include "ui/hub/Ui_Manager.h"

namespace vexa {

void GameController::showResult(BattleResult result) {
    // Without the UI hub the battle still ends, just with no result screen.
    if (!Ui_Manager::instance) return;
    uiHub().GameOverBegin();
    uiHub().gameOver_Gui->SetGameOver(result);
    uiHub().SetConsumablesReward(result);
    uiHub().SetConsumablesTexts();
}

float GameController::shakeStrength(float distance) const {
    if (distance > cameraShake_MaxDistance) return 0;
    const float span = cameraShake_MaxDistance - cameraShake_MinDistance;
    // With the default reach of 5 to 20, a distance of 12.5 gives 0.5 and thus a strength of 0.8.
    // Anything nearer than 5 shakes at full strength, and the shake drops from 0.1 to nothing just
    // past 20.
    const float farness = clamp01((distance - cameraShake_MinDistance) / span);
    return glm::mix(cameraShake_MaxStrength, cameraShake_MinStrength, farness);
}

void GameController::ShakeCamera(Vec3 pos) {
    constexpr float shakeSeconds = 1;
    const Camera* camera = Camera::main();
    if (!camera || !cameraShake) return;
    const float strength = shakeStrength(glm::distance(camera->object().position(), pos));
    if (strength > 0) shakeRotation(*cameraShake, shakeSeconds, Vec3(strength));
}

void GameController::PutCameraOnBot(std::string_view botName) {
    BotMovement* unit = GetBotMovement(botName);
    // Checked before the old camera is released, so a request that fails leaves the current one in
    // place.
    if (!unit || unit->isDead || !unit->headCamera) return;
    RemoveHeadCameraFromBot();
    unit->hasCameraOnHead = true;
    lastBotCameraOnHead = unit;
    // The unit stays marked even without a hub; only the view is left unchanged.
    if (!Ui_Manager::instance) return;
    uiHub().game_Gui->cameraHead->Init(*unit->headCamera);
    uiHub().ChangeCamera(CustomCameraType::Head);
}

void GameController::RemoveHeadCameraFromBot() {
    // Clears the mark only. It does not switch the view back.
    if (lastBotCameraOnHead) lastBotCameraOnHead->hasCameraOnHead = false;
}

}  // namespace vexa
