/*
 * Steps the engine in time with a steady clock until it quits or a signal arrives. Each round the
 * pacer turns the time passed into a number of due frames. With none due the loop sleeps;
 * otherwise it polls the window, steps the engine and draws one picture, however many steps there
 * were.
 */
#include "engine/platform/MainLoop.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>
#include <utility>

#include "engine/platform/Window.h"
#include "engine/scene/Engine.h"

namespace vexa {
namespace {

/// A display that refreshes at about the frame rate must get one frame each time, not now none and now two.
constexpr double earlyTolerance = 0.2;

std::atomic<bool> interrupted = false;
int pace = 1;

/// The first signal ends the loop; a second one kills a program that hangs.
class QuitSignals {
public:
    QuitSignals() {
        interrupted = false;
        handleWith([](int signal) {
            if (!interrupted.exchange(true)) return;
            std::signal(signal, SIG_DFL);
            std::raise(signal);
        });
    }
    ~QuitSignals() {
        // After an interrupt the handlers stay, so a second signal can still kill a program that
        // hangs while shutting down.
        if (!interrupted) handleWith(SIG_DFL);
    }

private:
    static void handleWith(void (*handler)(int)) {
        for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, handler);
    }
};

}  // namespace

int FramePacer::framesDue(double secondsPassed) {
    owed_ = std::min(owed_ + secondsPassed / Engine::frameLength, double(maxCatchUp));
    // With 0.85 frames owed, int(1.05) makes one frame due and leaves -0.15, so a frame given
    // early is paid back by a longer wait.
    const int due = int(owed_ + earlyTolerance);
    owed_ -= due;
    return due;
}

double FramePacer::secondsToNextFrame() const {
    return (1 - owed_) * Engine::frameLength;
}

void setPace(int framesPerFrame) {
    pace = framesPerFrame;
}

void runMainLoop(Window* window, const Action& afterPicture) {
    using Seconds = std::chrono::duration<double>;
    const QuitSignals signals;
    FramePacer pacer;
    auto last = std::chrono::steady_clock::now();
    while (!engine().quitting() && !interrupted) {
        const auto now = std::chrono::steady_clock::now();
        // The clock restarts even when nothing is due, as the pacer keeps the fraction.
        const int due = pacer.framesDue(Seconds(now - std::exchange(last, now)).count());
        if (due == 0) {
            std::this_thread::sleep_for(Seconds(pacer.secondsToNextFrame()));
            continue;
        }
        if (window) window->pollEvents();
        for (int frame = 0; frame < due * pace && !engine().quitting(); ++frame) engine().step();
        if (window && window->visible()) {
            window->draw();
            window->present();
        }
        if (afterPicture) afterPicture();
    }
}

}  // namespace vexa
