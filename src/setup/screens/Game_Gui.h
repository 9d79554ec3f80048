// The controls of the battle screen and the three camera rigs. The hub, or the tutorial, binds and drives them.
#pragma once

#include "ui/hub/BaseManager.h"

namespace vexa {

class Button;
class Camera_Best;
class Camera_Head;
class Camera_SetupArmy;
class Image;
class Joystick_Single;
class Text;

class Game_Gui : public CanvasHolder {
public:
    /// The on-screen controls of the free camera and of the unit camera.
    Ref<GameObject> cameraBestPanel, cameraHeadPanel;
    Ref<GameObject> surrenderPanel;
    Ref<Button> pause_Btn, surrender_Btn, confirm_surrender_Btn, refuse_surrender_Btn;
    Ref<Joystick_Single> cameraBest_JoystickMove, cameraSetup_JoystickMove;
    Ref<Camera_Best> cameraBest;
    Ref<Camera_Head> cameraHead;
    Ref<Camera_SetupArmy> cameraSetup;
    /// The countdown of an online battle.
    Ref<Text> Time_text;
    Ref<Image> Time_Img;

    GameObject& timerBlock() const;
    /// Outside an online match it also hides the countdown.
    void SetCanvas(bool shown) override;
};

}  // namespace vexa
