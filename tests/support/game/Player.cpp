/*
 * Drives the real game as a player would, keeping its frames in step with the network. The
 * constructor installs hooks that wait for replies in real time, then launches the application.
 * The other methods tap or fill in controls and then wait for a condition, mostly through until()
 * or settle(), so a caller can go straight on to the next step.
 */
#include "support/game/Player.h"

#include "battle/controller/GameController.h"
#include "battle/result/GameOver_Gui.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Toggle.h"
#include "net/NetManager.h"
#include "net/link/HttpHelper.h"
#include "setup/Level_Manager.h"
#include "setup/screens/SetUpArmy_Gui.h"
#include "ui/dialog/Message_Gui.h"
#include "ui/host/AndroidTools.h"
#include "ui/hub/Animation_Gui.h"
#include "ui/login/Login_Gui.h"

namespace vexa {
namespace {

// Limits in real time, reached only when something is wrong.
constexpr int replyMilliseconds = 20'000;
// Shorter than the limit for replies, since a broadcast may rightly never come.
constexpr int broadcastMilliseconds = 2'000;

// Overrides the keep-alive timing whatever the test asks for. A seed of 0 counts as not set and
// becomes 1, so it cannot be chosen.
Settings forTesting(Settings settings) {
    settings.link.keepAliveLead = 0;
    settings.link.keepAliveRest = 3'600'000;
    if (settings.serverSeed == 0) settings.serverSeed = 1;
    return settings;
}

// Null until the hub exists, which is why the hooks and settle() check it: they also run while the
// game is still starting.
NetManager* client() {
    return Ui_Manager::instance ? uiHub().netManager.get() : nullptr;
}

}  // namespace

Player::Player(Settings settings) : RunningGame{Application(forTesting(std::move(settings)))} {
    // A broadcast is not waited for, so on a busy machine much of a wait can pass before it arrives.
    const auto heard = std::make_shared<bool>(false);
    beforeFrame = [heard] {
        HttpCall::waitForAll();
        // A frame does not begin while a reply is due, so game time does not run on during a slow
        // answer.
        if (client() && client()->awaitsReply()) client()->waitForMessage(replyMilliseconds);
        *heard |= client() && client()->waitForMessage(0);
    };
    worthWaitingOn = [heard] {
        // A message noted since the last question counts at once and is cleared; otherwise real
        // time is spent waiting for one.
        return std::exchange(*heard, false) || (client() && client()->waitForMessage(broadcastMilliseconds));
    };
    // Set before the launch, so that the game meets this time from its first frame.
    if (application.server()) server().setTime(startTime);
    application.launch();
}

void Player::untilLoginScreen() {
    until([] { return Ui_Manager::instance && uiHub().login_Gui->isloading; }, 10, "the login screen");
    step();
}

void Player::enterAccount(const std::string& account, const std::string& age) {
    untilLoginScreen();
    const Login_Gui& screen = *uiHub().login_Gui;
    // The login button depends on the channel. If it opens no account panel, the name and the age
    // go into the separate login panel below.
    tap(AndroidTools::channel == "yyb" ? screen.YYBBtn1 : screen.AccountBtn);
    if (shown(screen.Account_Panel)) {
        fill(screen.AccountInputField, account);
        return tap(screen.AccountSendBtn);
    }
    fill("loginPanel/Frame/Body/account", account);
    fill("loginPanel/Frame/Body/age", age);
    tap("loginPanel/Frame/Body/Confirm");
}

void Player::logIn() {
    if (application.server()) id();
    enterAccount(usualAccount);
    until([] { return !uiHub().login_Gui->isShown(); }, 10, "the lobby");
    settle();
}

// Asks for five quiet checks in a row. A reply due, a message waiting or the animation screen sets
// the count back to 0, so three quiet checks and a busy one start it afresh.
void Player::settle() {
    // Long enough for a message that is queued to meet a physics step, and for the host to answer.
    constexpr int quietFrames = 4;
    int quiet = 0;
    const auto busy = [] {
        return client() && (client()->awaitsReply() || client()->waitForMessage(0) || uiHub().animation_Gui->isShown());
    };
    until([&] { return (quiet = busy() ? 0 : quiet + 1) > quietFrames; }, 20, "the game to come to rest");
}

// Needs a running server and client. The keep-alive goes out at once because forTesting() has
// changed the regular timing.
void Player::advanceServerClock(std::int64_t milliseconds) {
    server().advance(milliseconds);
    client()->keepAliveReq();
    settle();
}

void Player::confirm() {
    const Message_Gui& dialog = *uiHub().message_Gui;
    untilShown(dialog);
    tap(shown(dialog.ok_Btn) ? dialog.ok_Btn : dialog.yes_Btn);
    settle();
}

void Player::chooseUnit(Army kind) {
    const SetUpArmy_Gui& screen = *uiHub().setUpArmy_Gui;
    const GameObject& card = uiHub().level_Manager->getArmyInspector(kind)->army_Toggle->object();
    for (const SetUpArmy_Gui::Page& page : screen.pages()) {
        // A card may be on a page that is not open, so its tab is tapped first, unless it is
        // already on.
        if (card.isInside(page.cards.object()) && !page.tab.isOn()) tap(page.tab);
    }
    tap(card.require<Toggle>());
}

void Player::tapGround(float x, float z) {
    const SetUpArmy_Gui& screen = *world().findComponent<SetUpArmy_Gui>();
    // The wait comes before the projection, because a screen point worked out while the camera
    // still moves would miss the spot.
    until([&] { return !screen.preventTapPanel->activeSelf(); }, 10, "the set-up camera");
    tapAt(Vec2(Camera::main()->worldToScreenPoint({x, 0, z})));
    run(0.15f);
}

void Player::startBattle() {
    tap(uiHub().setUpArmy_Gui->startGame_Btn);
    until([] { return uiHub().gc->canPlay; }, 10, "the battle to start");
}

void Player::untilResult(float seconds) {
    until([] { return uiHub().gameOver_Gui->isShown(); }, seconds, "the result");
    run(1.5f);
    settle();
}

}  // namespace vexa
