// Takes the hub's place in the tutorial scene: prepares the first level's field, binds the set-up screen, starts the
// battle and returns to the main scene.
#pragma once

#include "setup/cameras/CameraSwitch.h"

namespace vexa {

class AstarManager;
class Audio_Manager;
class GameController;
class Level_Manager;
class TutorialSetUpArmy_Gui;

class TutorialUi_Manager : public CameraSwitch {
public:
    Ref<Level_Manager> level_Manager;
    Ref<Audio_Manager> audio_Manager;
    Ref<GameController> gc;
    Ref<AstarManager> astarManager;
    Ref<TutorialSetUpArmy_Gui> tutorialSetUpArmy_Gui;
    /// The seconds that `InfoPanelOpen` and `InfoPanelClose` take.
    float time = 0.25f;

    /// The start button works only while this is set, and runs it once.
    Action tutorialStep;

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

    void InfoPanelOpen();
    void InfoPanelClose();
    void LoadMainScene();

private:
    void bindControls();
    Sequence openField();
    void StartGame();
    Sequence StartGame_CR();
    void spawnArmies();

    bool leaving_ = false;
};

}  // namespace vexa
