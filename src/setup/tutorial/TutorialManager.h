// Leads the player through the tutorial's six lessons, one hint panel at a time. A lesson arms a control, which ends it
// by calling `NextStep` when the player has used it. The battle's result ends the watching, and the completion follows.
#pragma once

#include "engine/scene/GameObject.h"

namespace vexa {

class Camera_SetupArmy;
class CanvasGroup;
class Joystick_Single;
class TouchPanel_SetupArmy;
class TutorialUi_Manager;

class TutorialManager : public Component {
public:
    /// Holds the hint panels.
    Ref<CanvasGroup> canvasGroup;
    Ref<Camera_SetupArmy> camera_SetupArmy;
    Ref<Joystick_Single> joystick_Single;
    Ref<TouchPanel_SetupArmy> touchPanel_SetupArmy;
    Ref<TutorialUi_Manager> uimanager;
    /// The Steam panels are for keyboard and mouse.
    Ref<GameObject> joystickPanel, joystickSteamPanel, zoomPanel, zoomSteamPanel, putArmyPanel, startBattlePanel,
        freeLookPanel, freeLookSteamPanel, completedPanel;

    void onStart() override;
    /// Fades the hint out, advances one lesson and fades the next hint in.
    void NextStep();

private:
    enum class Lesson { Joystick, Zoom, PutArmy, StartBattle, FreeLookCamera, Watch, Completed };

    void begin(Lesson lesson);
    void showPanel(GameObject* panel);
    void Completed();
    Sequence untilBattleEnds();

    /// How many lessons have begun.
    int step = 0;
    Ref<GameObject> shownPanel_;
};

}  // namespace vexa
