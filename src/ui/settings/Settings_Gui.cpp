/*
 * Wires the settings buttons and applies the stored switches. bindSwitch calls a switch's handler
 * once for the stored value and again on each change; the handler sets the volume, swaps the two
 * markers and saves the value. The guide and tutorial buttons leave a flag for the screen that
 * acts on it.
 */
#include "ui/settings/Settings_Gui.h"

#include "battle/sound/Audio_Manager.h"
#include "data/store/LocalStore_Settings.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/World.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "net/NetManager.h"
#include "ui/host/AndroidTools.h"
#include "ui/hub/Ui_Manager.h"
#include "ui/lobby/Main_GuidePanel.h"
#include "ui/login/Login_Gui.h"
#include "ui/widgets/Bindings.h"

namespace vexa {

VEXA_COMPONENT(Settings_Gui, back_Btn, guideBtn, tutorialBtn, logoutBtn, musicon_Toggle, soundon_Toggle, Musicguan1,
               Musicguan2, Soundonguan1, Soundonguan2, QQText);

void Settings_Gui::onStart() {
    bindBack(*back_Btn, [this] { Close(); });
    bindBack(*guideBtn, [this] {
        Close();
        // Show returns at once for a player who is not new unless this flag is already set.
        uiHub().mainGuidePanel->isShow = true;
        uiHub().mainGuidePanel->Show();
    });
    bindClick(*tutorialBtn, [] {
        // The flag is static, so it outlives the login screen of the scene being left. A player
        // who is not logged in leaves it false.
        Login_Gui::logInAgain = NetManager::isLogin;
        world().loadScene("TutorialScene");
    });
    logoutBtn->onClick.add([] {
        AndroidTools::LogOut(false);
        AndroidTools::Restart();
    });
    bindSwitch(*musicon_Toggle, LocalStore_Settings::LoadMusicSetUp(), &Settings_Gui::HandleMusic);
    bindSwitch(*soundon_Toggle, LocalStore_Settings::LoadSoundSetUp(), &Settings_Gui::HandleSound);

    const std::string& channel = AndroidTools::channel;
    logoutBtn->object().setActive(channel == "bilibili" || channel == "yyb");
    QQText->setActive(channel == "vivo");
}

void Settings_Gui::bindSwitch(Toggle& toggle, bool stored, void (Settings_Gui::*handle)(bool)) {
    // The listener is added only after this, so restoring the stored value plays no click; the
    // handler is therefore called directly.
    toggle.setOn(stored);
    (this->*handle)(stored);
    toggle.onValueChanged.add([this, handle](bool on) {
        (this->*handle)(on);
        interfaceSounds().MenuClick();
    });
}

void Settings_Gui::HandleMusic(bool on) {
    interfaceSounds().SetBackGroundMusicVolume(on ? 1 : 0);
    Musicguan1->setActive(!on);
    Musicguan2->setActive(on);
    LocalStore_Settings::SaveMusicSetUp(on);
}

void Settings_Gui::HandleSound(bool on) {
    interfaceSounds().SetAudioListernerVolume(on ? 1 : 0);
    Soundonguan1->setActive(!on);
    Soundonguan2->setActive(on);
    LocalStore_Settings::SaveSoundSetUp(on);
}

}  // namespace vexa
