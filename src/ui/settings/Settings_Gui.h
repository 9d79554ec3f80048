// The settings: the music and sound switches, the guide and the tutorial, and on some channels a logout.
// The stored switches are applied when the scene starts.
#pragma once

#include "ui/hub/BaseManager.h"

namespace vexa {

class Button;
class Toggle;

class Settings_Gui : public BaseManager {
public:
    Ref<Button> back_Btn, guideBtn, tutorialBtn, logoutBtn;
    Ref<Toggle> musicon_Toggle, soundon_Toggle;
    /// The markers of "off" (1) and "on" (2).
    Ref<GameObject> Musicguan1, Musicguan2, Soundonguan1, Soundonguan2;
    Ref<GameObject> QQText;

    void onStart() override;

private:
    void HandleMusic(bool on);
    void HandleSound(bool on);
    void bindSwitch(Toggle& toggle, bool stored, void (Settings_Gui::*handle)(bool));
};

}  // namespace vexa
