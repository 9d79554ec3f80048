// Online matches: the search, the set-up on either side, the battle and its three ends.
#include "Tour.h"
#include "battle/controller/GameController.h"
#include "battle/result/GameOver_Gui.h"
#include "engine/ui/controls/Button.h"
#include "net/match/MultiplayerController.h"
#include "setup/screens/SetUpArmy_Gui.h"
#include "support/Spans.h"
#include "support/TestClient.h"
#include "ui/lobby/Main_Gui.h"

namespace vexa {
namespace {

// The score and the card levels are in place before logIn, so that the search starts from them.
Player& launchVeteran(Tour& tour) {
    Player& player = tour.launch();
    player.server().setScore(player.id(), 1260);
    for (const Army kind : {Army::Man, Army::SpearMan, Army::Guard, Army::Archer, Army::Knight}) {
        player.server().setCardLevel(player.id(), int(kind), 5);
    }
    player.logIn();
    return player;
}

void search(Player& player) {
    player.tap(uiHub().main_Gui->playMultiplayer_Btn);
    player.settle();
}

void openSetUp(Player& player) {
    player.advanceServerClock(2 * second);
    player.advanceServerClock(second);
}

// A shown result is not yet the end: the match is still open until the server has settled it, and
// a picture taken earlier could lack the outcome. The last 1.5 seconds are for the result screen's
// own movement.
void untilSettled(Player& player) {
    player.untilResult();
    player.until([] { return !uiHub().multiplayerController->inMatch(); }, 10, "the settlement");
    player.run(1.5f);
}

// Places units by tapping the ground, three apart along z. Note the order, x before count. The
// line starts at -1.5 * count: 8 units stand at z from -12 to 9, and 4 at -6, -3, 0 and 3. A count
// of zero just chooses the kind.
void placeRank(Player& player, Army kind, float x, int count) {
    player.chooseUnit(kind);
    for (int i = 0; i < count; ++i) player.tapGround(x, 3 * (float(i) - float(count) / 2));
}

}  // namespace

// No other client enters the room here, so once the server's clock has passed the waiting time,
// the opponent is the computer.
VEXA_TOUR_LEG(onlineComputer) {
    Player& player = launchVeteran(tour);
    search(player);
    player.run(3.2f);
    tour.shoot("online-search");
    player.advanceServerClock(10 * second);
    player.run(1);
    tour.shoot("online-found");

    openSetUp(player);
    placeRank(player, Army::SpearMan, -10, 8);
    placeRank(player, Army::Archer, -16, 4);
    // The server's clock and the game's time are moved separately: the first brings the server to
    // a later point of the set-up, the second lets the game act out what follows.
    player.advanceServerClock(20 * second);
    player.run(18);
    tour.shoot("online-setup");
    player.startBattle();
    player.run(5);
    tour.shoot("online-battle");
    GameOver_Gui::isFirstMultiFail = true;  // The first defeat's offer would cover the result.
    untilSettled(player);
    tour.shoot("online-defeat");
}

VEXA_TOUR_LEG(onlineRed) {
    Player& player = launchVeteran(tour);
    // Gives the account a nickname and yields its id, which setScore needs. The client below signs
    // in to the same account by its name, "rival".
    const std::int64_t rivalId = player.server().player("rival", "长名字的西凉铁骑大都督");
    player.server().setScore(rivalId, 1305);
    TestClient rival(player.server().port(), "rival");
    rival.ask(pb::ChangePlayerHeadReq{int(Army::Camel)});
    // The rival is in the room before the player searches, so the search finds a person and not
    // the computer. Having come second, the player is on the red side.
    rival.ask(pb::EnterRoomReq{1});
    search(player);
    player.run(1);
    tour.shoot("online-found-red");

    openSetUp(player);
    // The rival has no screen, so its four camels are sent as requests, at x = -12 and z = -6, -2,
    // 2 and 6. They must be in place before it reports itself ready.
    for (int i = 0; i < 4; ++i) rival.ask(pb::SetSoldierReq{{i, int(Army::Camel), 1, -12, float(4 * i - 6)}});
    rival.ask(pb::GamePrepareReq{});
    // Red stands at positive x, so the rank is at 10 here, where the blue player of the other leg
    // used -10.
    placeRank(player, Army::Guard, 10, 8);
    // Taps the button itself and not startBattle, because the moment between being ready and the
    // battle is to be seen.
    player.tap(uiHub().setUpArmy_Gui->startGame_Btn);
    player.run(0.6f);
    tour.shoot("online-ready");
    untilSettled(player);
    tour.shoot("online-victory");
    player.tap(uiHub().gameOver_Gui->report_Btn);
    player.run(0.5f);
    tour.shoot("online-report");
    // Closes the report with its cancel button, which would otherwise cover the restart button.
    player.tapText("取消");

    // Two empty fields when the time is up.
    rival.ask(pb::EnterRoomReq{1});
    // The rival is waiting in the room again by now, so the restart pairs the same two.
    player.tap(uiHub().gameOver_Gui->restart_Btn);
    player.settle();
    openSetUp(player);
    // Goes past the end of the set-up time with nobody placing a unit or reporting ready.
    player.advanceServerClock(65 * second);
    untilSettled(player);
    tour.shoot("online-draw");
}

}  // namespace vexa
