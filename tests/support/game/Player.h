// Someone playing the real game: it launches the game against the stand-in server inside the process, and plays it
// through the Driver's taps. Frames wait for the server's replies, so the game's clock never runs ahead of the link.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/Application.h"
#include "data/records/Army.h"
#include "standin/server/StandInServer.h"
#include "support/Driver.h"
#include "ui/hub/Ui_Manager.h"

namespace vexa {

namespace detail {
/// A base of its own, so that the game outlives the driver's window.
struct RunningGame {
    Application application;
};
}  // namespace detail

class Player : private detail::RunningGame, public Driver {
public:
    /// Launches the game. The stand-in's clock starts, stopped, at `startTime`.
    explicit Player(Settings settings = {});

    /// Noon in China, Tuesday 10 March 2026.
    static constexpr std::int64_t startTime = 1'773'115'200'000;
    static constexpr const char* usualAccount = "tester";

    StandInServer& server() const { return *application.server(); }
    /// The id of the usual account, made with its nickname if need be: use it to prepare the server before `logIn`.
    std::int64_t id() const { return server().player(usualAccount, "常胜将军"); }

    void untilLoginScreen();
    /// Sends the login, on any channel, and no more.
    void enterAccount(const std::string& account, const std::string& age = "20");
    /// All the way into the lobby, as the returning player of the usual account.
    void logIn();
    /// Steps until every request is answered and no fade runs.
    void settle();
    /// Moves the server's clock and lets the game learn the new time.
    void advanceServerClock(std::int64_t milliseconds);
    /// Taps the dialog's OK or Yes.
    void confirm();

    /// On the set-up screen: taps the kind's tab and card.
    void chooseUnit(Army kind);
    /// Taps the ground at that spot.
    void tapGround(float x, float z);
    /// Taps start and waits until the armies move.
    void startBattle();
    /// Until the result screen has come to rest.
    void untilResult(float seconds = 180);
};

}  // namespace vexa
