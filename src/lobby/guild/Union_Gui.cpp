/*
 * Switches the guild screen between its two views by activating one and deactivating the other.
 * Opening the screen picks the view from the stored guild id. All switching ends in `showView`,
 * which does nothing while the screen is hidden.
 */
#include "lobby/guild/Union_Gui.h"

#include "battle/sound/Audio_Manager.h"
#include "data/store/LocalStore_Account.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/controls/Button.h"
#include "lobby/guild/Union_Chat.h"
#include "lobby/guild/Union_Main.h"
#include "ui/hub/Ui_Manager.h"
#include "ui/lobby/Main_Gui.h"
#include "ui/widgets/Bindings.h"

namespace vexa {

VEXA_COMPONENT(Union_Gui, MainPanel, ChatPanel);

void Union_Gui::onStart() {
    for (Button* back : {&*MainPanel->Back_Btn, &*ChatPanel->Back_Btn}) {
        bindBack(*back, [this] { uiHub().OpenPanel(*this, *uiHub().main_Gui); });
    }
}

void Union_Gui::Show() {
    // The base call comes first, because `showView` returns early on a screen that is not shown.
    BaseManager::Show();
    LocalStore_Account::LoadGuildID() != 0 ? showChatPanel() : showMainPanel();
}

void Union_Gui::Close() {
    interfaceSounds().MenuBack();
    BaseManager::Close();
    // With both views inactive, the next `Show` activates one anew and its lists load again.
    MainPanel->object().setActive(false);
    ChatPanel->object().setActive(false);
}

void Union_Gui::showChatPanel() {
    showView(true);
}

void Union_Gui::showMainPanel() {
    showView(false);
}

void Union_Gui::showView(bool hall) {
    if (!isShown()) return;
    MainPanel->object().setActive(!hall);
    ChatPanel->object().setActive(hall);
}

}  // namespace vexa
