// Switches between the three camera rigs, flying the free camera in when a battle starts and back when it restarts.
// The base of whatever manages a scene's screens: the hub, or the tutorial's manager.
#pragma once

#include "engine/scene/GameObject.h"

namespace vexa {

class Game_Gui;
class SetUpArmy_Gui;
enum class Ease;

enum class CustomCameraType { Best, Head, Setup, Nothing };

class CameraSwitch : public Component {
public:
    Ref<Game_Gui> game_Gui;
    Ref<SetUpArmy_Gui> setUpArmy_Gui;

    /// Where the free camera flies when a battle starts.
    Vec3 battlePosition{0, 15, -50};

    CustomCameraType currentCamera = CustomCameraType::Best;
    /// The one before, leaving out the unit camera.
    CustomCameraType lastCamera = CustomCameraType::Best;

    /// Records the rigs' start poses.
    void InitCameras();
    /// Ends any flight that is under way.
    void ChangeCamera(CustomCameraType type);
    void ResetJoysticks();
    static float GetCameraAnimationTime(Vec3 from, Vec3 to);

protected:
    /// The free camera has arrived, and the player has it now.
    virtual void AnimateCameraComplete();

private:
    void AnimateCameraBest();
    void AnimateCameraSetup();
    void showSetupRig();
    void fly(Vec3 position, Quat rotation, Ease ease, Action arrived);
};

}  // namespace vexa
