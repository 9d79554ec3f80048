/*
 * Activation resets the screen to its searching look, starts the counter and asks for a room;
 * `ReflashNewPlayer` later stops the counter and switches to the found look. `showSearching` holds
 * both looks, so that a screen used again does not open with the last opponent.
 */
#include "net/match/MultiplayerConnect_Gui.h"

#include <fmt/core.h>

#include "battle/sound/Audio_Manager.h"
#include "data/store/LocalStore_Account.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "net/NetManager.h"
#include "net/match/MultiplayerController.h"
#include "ui/hub/Ui_Manager.h"
#include "ui/lobby/Main_Gui.h"
#include "ui/widgets/Bindings.h"

namespace vexa {

VEXA_COMPONENT(MultiplayerConnect_Gui, back_Btn, LoadText, Name_me, Name_he, Head_me, Head_he, LoadImg, jian, connected,
               banner_me, banner_he);

void MultiplayerConnect_Gui::onEnable() {
    Head_me->setSprite(propIcon(int(LocalStore_Account::LoadHeadID())));
    Name_me->text = LocalStore_Account::LoadNickName();
    Name_he->text = "？？？";
    showSides(true);
    showSearching(true);
    start("countWait", countWait());
    uiHub().netManager->enterRoomReq();
    interfaceSounds().MenuClick();
}

void MultiplayerConnect_Gui::onStart() {
    bindBack(*back_Btn, [this] {
        CancelPressed();
        object().setActive(false);
        uiHub().main_Gui->object().setActive(true);
    });
}

void MultiplayerConnect_Gui::CancelPressed() {
    Ui_Manager& hub = uiHub();
    hub.SetWhichGuiIsOpen(WhichGuiIsOpen::CanQuit);
    // Outside the room state the screen is left without a request to the server.
    if (hub.multiplayerController->gameState == MultiplayerController::GameState::room) hub.netManager->exitRoomReq();
}

void MultiplayerConnect_Gui::showSides(bool localIsBlue) {
    constexpr const char *blue = "match/banner_blue", *red = "match/banner_red";
    banner_me->setSprite(localIsBlue ? blue : red);
    banner_he->setSprite(localIsBlue ? red : blue);
    // Turns the row's order round when the local side is red, to go with the swapped colours.
    banner_me->object().parent()->require<RowLayout>().reverse = !localIsBlue;
}

void MultiplayerConnect_Gui::ReflashNewPlayer(int head, std::string name) {
    // Stopped before the text is set, or the counter would write over it within a second.
    stop("countWait");
    LoadText->text = "匹配成功";
    Head_he->setSprite(propIcon(head));
    Name_he->text = std::move(name);
    showSearching(false);
}

void MultiplayerConnect_Gui::showSearching(bool searching) {
    LoadImg->setActive(searching);
    jian->setActive(searching);
    // The back button goes with the search, so it cannot be pressed once an opponent is shown.
    back_Btn->object().setActive(searching);
    Head_he->object().setActive(!searching);
    connected->setActive(!searching);
}

Sequence MultiplayerConnect_Gui::countWait() {
    // Has no end of its own and runs until it is stopped. It shows 1 at once and 2 a second later.
    for (NowTime = 1;; ++NowTime) {
        LoadText->text = fmt::format("正在匹配  {}", NowTime);
        co_await seconds(1);
    }
}

}  // namespace vexa
