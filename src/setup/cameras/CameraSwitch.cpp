/*
 * Hands play from one camera rig to another. ChangeCamera takes play from the free and set-up
 * cameras, then flies the free camera to the battle, flies it back to the set-up, or shows a rig
 * at once. Both flights go through fly, whose completion callback gives play to the rig that was
 * flown to; until then no rig reacts to the player.
 */
#include "setup/cameras/CameraSwitch.h"

#include "engine/scene/Tween.h"
#include "setup/cameras/Camera_Best.h"
#include "setup/cameras/Camera_Head.h"
#include "setup/cameras/Camera_SetupArmy.h"
#include "setup/screens/Game_Gui.h"
#include "setup/screens/SetUpArmy_Gui.h"

namespace vexa {
namespace {

constexpr Vec3 battleAngles{30, 0, 0};
constexpr float flightSpeed = 30;

template <class Rig>
void setPlaying(Rig& rig, bool playing) {
    rig.canPlay = playing;
    rig.object().setActive(playing);
}

}  // namespace

void CameraSwitch::InitCameras() {
    game_Gui->cameraBest->InitValues();
    game_Gui->cameraSetup->InitValues();
}

void CameraSwitch::ResetJoysticks() {
    game_Gui->cameraBest_JoystickMove->Reset();
}

float CameraSwitch::GetCameraAnimationTime(Vec3 from, Vec3 to) {
    return glm::distance(from, to) / flightSpeed;
}

void CameraSwitch::ChangeCamera(CustomCameraType type) {
    // The unit camera is skipped, so going Best, Head, Setup still leaves Best here and the return
    // is flown.
    if (currentCamera != CustomCameraType::Head) lastCamera = currentCamera;
    currentCamera = type;
    ResetJoysticks();

    const Game_Gui& hud = *game_Gui;
    killTweens(hud.cameraBest->object());
    setUpArmy_Gui->preventTapPanel->setActive(false);
    hud.cameraBest->canPlay = false;
    hud.cameraBestPanel->setActive(false);
    hud.cameraHeadPanel->setActive(type == CustomCameraType::Head);
    setPlaying(*hud.cameraHead, type == CustomCameraType::Head);
    setPlaying(*hud.cameraSetup, false);

    // This return comes before the resets because the flight starts from the pose in which the
    // player left the set-up camera.
    if (type == CustomCameraType::Best) return AnimateCameraBest();
    hud.cameraSetup->ResetEverything();
    if (type == CustomCameraType::Setup) {
        hud.cameraSetup->ResetCameraPosition();
        // The set-up rig is back at its start by now, so a flight aims at the start pose.
        return lastCamera == CustomCameraType::Best ? AnimateCameraSetup() : showSetupRig();
    }
    setPlaying(*hud.cameraBest, false);
    hud.cameraBest->ResetEverything();
}

void CameraSwitch::fly(Vec3 position, Quat rotation, Ease ease, Action arrived) {
    GameObject& camera = game_Gui->cameraBest->object();
    const float duration = GetCameraAnimationTime(camera.position(), position);
    camera.setActive(true);
    // Both tweens share one duration, at 30 units a second (60 units take 2 seconds), so the
    // callback on the rotation also marks the end of the move.
    tweenMove(camera, position, duration).ease(ease);
    tweenRotate(camera, rotation, duration).ease(ease).onComplete(std::move(arrived));
}

void CameraSwitch::AnimateCameraBest() {
    const GameObject& from = *game_Gui->cameraSetup->cameraTrans;
    game_Gui->cameraBest->object().setPosition(from.position());
    game_Gui->cameraBest->object().setRotation(from.rotation());
    fly(battlePosition, fromEuler(battleAngles), Ease::OutCirc, [this] { AnimateCameraComplete(); });
}

void CameraSwitch::AnimateCameraComplete() {
    game_Gui->cameraBestPanel->setActive(true);
    ResetJoysticks();
    game_Gui->cameraBest->canPlay = true;
}

void CameraSwitch::AnimateCameraSetup() {
    const GameObject& to = *game_Gui->cameraSetup->cameraTrans;
    setUpArmy_Gui->preventTapPanel->setActive(true);
    fly(to.position(), to.rotation(), Ease::OutQuad, [this] { showSetupRig(); });
}

void CameraSwitch::showSetupRig() {
    // The free camera is switched off here and not earlier, since it gives the view during the
    // flight.
    setPlaying(*game_Gui->cameraBest, false);
    game_Gui->cameraSetup_JoystickMove->Reset();
    setPlaying(*game_Gui->cameraSetup, true);
    setUpArmy_Gui->preventTapPanel->setActive(false);
}

}  // namespace vexa
