// From launch to the lobby, and the screens around a battle.
#include "Tour.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "setup/Level_Manager.h"
#include "setup/screens/Game_Gui.h"
#include "ui/login/Login_Gui.h"
#include "ui/settings/Settings_Gui.h"

namespace vexa {

VEXA_TOUR_LEG(login) {
    Player& player = tour.launch();
    // One second in, the game is still loading; the login screen is waited for afterwards.
    player.run(1);
    tour.shoot("loading");
    player.untilLoginScreen();
    tour.shoot("login");
    const Login_Gui& screen = *uiHub().login_Gui;
    player.tap(screen.AgreeOpen);
    tour.shoot("login-agreement");
    player.tap(screen.AgreeClose);
    player.tap(screen.AccountBtn);
    tour.shoot("login-account");
    // Sent with nothing filled in, which brings up the dialog. It must be confirmed before the
    // field can be reached.
    player.tap(screen.AccountSendBtn);
    tour.shoot("dialog");
    player.confirm();
    player.fill(screen.AccountInputField, "newcomer");
    player.tap(screen.AccountSendBtn);
    // This account name is not known to the server yet, so the game asks for a nickname before it
    // goes on.
    player.untilShown(screen.Nick_Panel);
    // Typed without tapping a field first, so it relies on the panel giving its field the focus.
    player.type("常胜将军");
    tour.shoot("login-nickname");

    Player& onChannel = tour.launchOn("yyb");
    onChannel.untilLoginScreen();
    tour.shoot("login-yyb");
    // Looked up anew, because `screen` belongs to the first player's launch.
    onChannel.tap(uiHub().login_Gui->YYBBtn1);
    tour.shoot("host-login");
}

VEXA_TOUR_LEG(sandbox) {
    Player& player = tour.launch();
    // Levels from 1 to 7: a kind numbered 10 gets 1 + 10 % 7 = 4.
    for (int kind = int(Army::Man); kind <= int(Army::Giant); ++kind)
        player.server().setCardLevel(player.id(), kind, 1 + kind % 7);
    player.logIn();
    // Opened by a direct call and not by a tap, so one step is needed for the screen to be laid
    // out and drawn.
    uiHub().settings_Gui->Show();
    player.step();
    tour.shoot("settings");
    player.tap(uiHub().settings_Gui->back_Btn);

    // The mode must be set before the set-up screen opens, as that screen is shared with the other
    // ways to play.
    uiHub().level_Manager->gameMode = GameMode::Custom;
    uiHub().OpenSetUpArmy();
    player.settle();
    // The sign of x decides the side: kinds with a negative x form one army, those with a positive
    // x the other. The order of the entries has no meaning.
    const std::pair<Army, float> ranks[] = {{Army::Catapult, -30}, {Army::Archer, -22},   {Army::ShieldMan, -12},
                                            {Army::Knight, 22},    {Army::Musketeer, 28}, {Army::Berseker, 15},
                                            {Army::SpearMan, 11},  {Army::Guard, -16}};
    for (const auto& [kind, x] : ranks) {
        player.chooseUnit(kind);
        // Catapults need more room and stand 12 apart, three of them at z = -12, 0 and 12. The
        // other kinds stand 3 apart, nine to a rank from -12 to 12, since 15 is past the limit.
        // That makes 66 units in all.
        for (int z = -12; z <= 14; z += kind == Army::Catapult ? 12 : 3) player.tapGround(x, float(z));
    }
    tour.shoot("setup-sandbox");
    player.startBattle();
    player.run(4);
    tour.shoot("battle");
    player.tap(uiHub().game_Gui->pause_Btn);
    tour.shoot("pause");
}

}  // namespace vexa
