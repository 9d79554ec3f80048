// The speed of the whole game as a player meets it: its start, the lobby, battles under their interface, and the first
// opening of every screen that the tour visits.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

#include "Tour.h"
#include "battle/controller/GameController.h"
#include "commands/Commands.h"
#include "commands/Measure.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Program.h"
#include "engine/platform/MainLoop.h"
#include "engine/platform/Window.h"
#include "engine/scene/World.h"
#include "engine/ui/controls/Button.h"
#include "harness/Ranks.h"
#include "setup/Level_Manager.h"
#include "support/TempFolder.h"
#include "ui/loading/LoadingScene.h"
#include "ui/lobby/Main_Gui.h"
#include "ui/login/Login_Gui.h"

namespace vexa::bench {
namespace {

constexpr float lobbySeconds = 10, battleSeconds = 30;
constexpr int framesUntilLogin = 3;
constexpr double loginMilliseconds = 2000;
constexpr int battleSizes[] = {200, 400};
/// While the tour only waits, most pictures are left out. Whatever is new in them falls to the next one.
constexpr int framesDrawnAfterInput = 10, idleFramesPerPicture = 10;

/// Draws the frames of a player's game, and times each with its picture.
class FrameLog {
public:
    struct Frame {
        double wall, thread;
    };

    explicit FrameLog(bool realWindow) : realWindow_(realWindow) {}

    void follow(Player& player) {
        // The player owns the window, because it must close before the player's engine ends.
        const auto window = std::make_shared<Window>(Window::Options{.offscreen = !realWindow_});
        framesSinceLaunch_ = 0;
        player.runFrame = [this, window] { runFrame(*window); };
    }
    /// The frames since the last call.
    std::vector<Frame> take() { return std::exchange(frames_, {}); }

    bool drawsAll = false;

private:
    void runFrame(Window& window) {
        const Frame start{wallMilliseconds(), threadMilliseconds()};
        const bool loading = world().sceneName() == LoadingScene::sceneName;
        engine().step();
        idleFrames_ = input().events().empty() ? idleFrames_ + 1 : 0;
        if (drawsAll || idleFrames_ < framesDrawnAfterInput || idleFrames_ % idleFramesPerPicture == 0) {
            window.draw();
            window.present();
        }
        const Frame frame{wallMilliseconds() - start.wall, threadMilliseconds() - start.thread};
        if (loading) return;  // `start` measures that.
        frames_.push_back(frame);
        // The battlefields arrive in the main scene's first frames.
        if (++framesSinceLaunch_ == framesUntilLogin) lingerAtLogin(window);
    }

    /// The tour logs in at once. A person takes a moment, which the game uses to warm up.
    static void lingerAtLogin(Window& window) {
        for (const double end = wallMilliseconds() + loginMilliseconds; wallMilliseconds() < end;) {
            window.draw();
            window.present();
            std::this_thread::sleep_for(std::chrono::duration<double>(Engine::frameLength));
        }
    }

    bool realWindow_;
    int idleFrames_ = 0, framesSinceLaunch_ = 0;
    std::vector<Frame> frames_;
};

class Bench {
public:
    Bench(const ScreensOptions& options, Format format)
        : options_(options), format_(format), log_(options.window), tour_(Settings{}.size) {
        tour_.onLaunch = [this](Player& player) { log_.follow(player); };
        tour_.onShot = [this](Player& player, const std::string& name) { reportScreen(player, name); };
    }

    /// As the game's `main` does it, on a first run.
    void start() const {
        const double begun = wallMilliseconds();
        const TempFolder data;
        Application application({.dataDir = data.path()});
        Window window({.offscreen = !options_.window});
        audio().open();
        application.launch();
        runMainLoop(&window, [] {
            if (Ui_Manager::instance && uiHub().login_Gui->isloading) engine().quit();
        });
        Row().add("part", "start").add("login_screen_ms", wallMilliseconds() - begun).print(format_);
    }

    void lobby() {
        Player& player = tour_.launch();
        player.logIn();
        reportSteady(Row().add("part", "lobby"), [&] { player.run(lobbySeconds); });
    }

    void battle(int units) {
        Player& player = tour_.launch();
        player.logIn();
        player.tap(uiHub().main_Gui->playCustom_Btn);
        player.settle();
        Level_Manager& levels = *uiHub().level_Manager;
        for (const auto& [recruit, place] : mixedFight(levels, units, 1).units)
            levels.addUnit(recruit.kind, recruit.level, {place.x, 0, place.y});
        player.run(2);
        player.startBattle();
        reportSteady(Row().add("part", "battle").add("units", units), [&] {
            for (float time = 0; time < battleSeconds && !uiHub().gc->outcome; time += Engine::frameLength)
                player.step();
        });
    }

    void leg(Tour::Leg play) {
        play(tour_);
        tour_.finish();
    }

private:
    void reportSteady(Row& row, const Action& play) {
        log_.take();
        log_.drawsAll = true;
        play();
        std::vector<double> lengths;
        for (const FrameLog::Frame& frame : log_.take()) lengths.push_back(frame.wall);
        addFrameTimes(row, lengths).add("rss_mb", residentMegabytes()).print(format_);
        tour_.finish();
    }

    /// The worst frame on the way there from the screen before.
    void reportScreen(Player& player, const std::string& name) {
        log_.drawsAll = true;
        player.step();
        log_.drawsAll = false;
        const std::vector<FrameLog::Frame> frames = log_.take();
        if (frames.empty()) return;
        const FrameLog::Frame worst = std::ranges::max(frames, {}, &FrameLog::Frame::wall);
        Row()
            .add("screen", name)
            .add("worst_frame_ms", worst.wall)
            .add("main_thread_ms", std::ranges::max(frames, {}, &FrameLog::Frame::thread).thread)
            .print(format_);
    }

    const ScreensOptions& options_;
    Format format_;
    FrameLog log_;
    Tour tour_;
};

/// Each part gets a process of its own, so that it finds nothing loaded by another.
bool runApart(const std::string& name, const Action& part) {
    const pid_t child = fork();
    if (child == 0) {
        const int exitCode = runProgram("vexa-bench: " + name, [&] {
            part();
            return 0;
        });
        std::fflush(nullptr);
        _exit(exitCode);
    }
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && status == 0;
}

}  // namespace

bool screens(const ScreensOptions& options, Format format) {
    Bench bench(options, format);
    std::vector<std::pair<std::string, Action>> parts{{"start", [&] { bench.start(); }},
                                                      {"lobby-frames", [&] { bench.lobby(); }}};
    for (const int units : battleSizes)
        parts.emplace_back(fmt::format("battle-{}", units), [&bench, units] { bench.battle(units); });
    for (const auto& [name, play] : Tour::legs()) parts.emplace_back(name, [&bench, leg = play] { bench.leg(leg); });

    for (const std::string& name : options.parts) {
        if (std::ranges::count(parts, name, &std::pair<std::string, Action>::first) == 0)
            throw Error(fmt::format("there is no part '{}'", name));
    }
    bool allRan = true;
    for (const auto& [name, part] : parts) {
        if (options.parts.empty() || std::ranges::count(options.parts, name) > 0) allRan &= runApart(name, part);
    }
    return allRan;
}

}  // namespace vexa::bench
