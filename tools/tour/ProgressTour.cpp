// The rankings, the sign-in, both reward tracks and the event.
#include "Tour.h"
#include "data/records/PropIds.h"
#include "support/Spans.h"
#include "support/TestClient.h"

namespace vexa {

VEXA_TOUR_LEG(rankings) {
    // Among the residents.
    Player& player = tour.launch();
    player.server().setScore(player.id(), 1320);
    // Twenty kinds in a row from Man on, all at level 4, give the player a standing in the ranking
    // by card levels.
    for (int kind = 0; kind < 20; ++kind) player.server().setCardLevel(player.id(), int(Army::Man) + kind, 4);
    // The client is a temporary and is gone at the end of this statement, so it does not share the
    // account with the game, which logs in next. The guild it leaves behind gives the player a
    // place in the guild ranking.
    TestClient(player.server().port(), Player::usualAccount).ask(pb::CreateGuildReq{"常胜军", "欢迎加入", 2});
    player.logIn();
    player.tap("leaderboard_Btn");
    player.run(0.3f);
    tour.shoot("rankings-score");
    player.tap("armyToggle");
    tour.shoot("rankings-level");
    player.tap("unionToggle");
    tour.shoot("rankings-guild");
}

VEXA_TOUR_LEG(signIn) {
    Player& player = tour.launch();
    player.logIn();
    player.tap("Task_Btn");
    // Each reward is collected on its own day: the server's clock moves on by one day after each,
    // so by the end of the loop the third day has come.
    for (const char* today : {"Days/Viewport/Content/1", "Days/Viewport/Content/2"}) {
        player.tap(today);
        player.confirm();
        player.advanceServerClock(day);
    }
    tour.shoot("sign-in");
    player.tap("Days/Viewport/Content/3");
    player.confirm();
    tour.shoot("sign-in-make-up");
}

VEXA_TOUR_LEG(rankRewards) {
    Player& player = tour.launch();
    // Enough to reach the row for 200, whose reward is tapped below.
    player.server().setScore(player.id(), 275);
    player.logIn();
    player.tap("BattleScore_Btn");
    player.settle();
    // One reward is collected by itself first, so the picture shows a collected row next to open
    // ones. GetAllBtn then takes what is left.
    player.tap("Rows/200/RewardItemGroup");
    player.confirm();
    tour.shoot("rank-rewards");
    player.tap("GetAllBtn");
    player.settle();
    player.run(0.5f);
    tour.shoot("rank-rewards-claimed");

    // A second player without any score, for the track as a newcomer sees it.
    Player& beginner = tour.launch();
    beginner.logIn();
    beginner.tap("BattleScore_Btn");
    beginner.settle();
    tour.shoot("rank-rewards-beginner");
    beginner.tap("TipButton");
    beginner.run(0.3f);
    tour.shoot("rank-rewards-tip");
}

VEXA_TOUR_LEG(medals) {
    Player& player = tour.launchOn("yyb");
    player.server().addMedalStars(player.id(), 37);
    // Diamonds to pay for the unlocking below.
    player.server().setCount(player.id(), int(Currency::Diamond), 500);
    player.logIn();
    player.tap("Medal_Btn");
    player.settle();
    tour.shoot("medals");
    player.tap("unlock_Btn");
    // Two dialogs follow each other here, the question before the unlocking and the one after it,
    // and both have to be answered before the first day's reward can be tapped.
    player.confirm();
    player.confirm();
    player.tap("Day1/dee_img");
    player.confirm();
    tour.shoot("medals-elite");
}

VEXA_TOUR_LEG(event) {
    Player& player = tour.launch();
    // The bars are what the event's items are paid with, so they must be there before the
    // purchase.
    player.server().setCount(player.id(), int(Currency::GoldBar), 260);
    player.logIn();
    player.tap("Celebration_Btn");
    player.settle();
    player.tap("item10001/Open");
    player.run(0.3f);
    // Holds the button down for two seconds, so the amount keeps rising while it is pressed; the
    // second item below is raised by single taps instead.
    player.pointerDown(player.pointOn("More/Control"));
    player.run(2);
    player.pointerUp({0, 0});
    player.tap("BuyBtn");
    player.confirm();
    tour.shoot("event");
    player.tap("item3/Open");
    player.run(0.3f);
    for (int i = 0; i < 3; ++i) player.tap("More/Control");
    tour.shoot("event-choice");

    // The event ends while the player is still logged in. Both windows are then closed, the inner
    // one first, and the event is opened anew, because the picture is to show what the game makes
    // of an event that is over.
    player.server().setEventOn(false);
    player.tap("PopChoose/Frame/Close");
    player.tap("Celebration_Gui/Frame/Close");
    player.tap("Celebration_Btn");
    player.settle();
    tour.shoot("event-over");
}

}  // namespace vexa
