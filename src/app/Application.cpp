/*
 * Wires up one run of the game from its settings and starts its first scene. The constructor
 * clears process-wide state, settles which server the link points at, publishes the link settings,
 * creates the desktop host and starts reading the main scene on another thread. launch() then
 * loads the scene for the chosen mode, and prepareScene passes the store and the developer modes
 * on to each scene as it is built.
 */
#include "app/Application.h"

#include <fmt/core.h>

#include <csignal>
#include <future>
#include <random>

#include "battle/result/GameOver_Gui.h"
#include "data/JsonDateManager.h"
#include "data/store/LocalStore_Saves.h"
#include "engine/core/Resources.h"
#include "engine/scene/World.h"
#include "net/NetManager.h"
#include "setup/Level_Manager.h"
#include "standin/server/StandInServer.h"
#include "ui/hub/Ui_Manager.h"
#include "ui/login/Login_Gui.h"

namespace vexa {

Application::Application(Settings settings)
    : settings_(std::move(settings)),
      device_(settings_.dataDir.empty() ? "" : settings_.dataDir + "/device.json"),
      engine_({settings_.dataDir, settings_.size}) {
    std::signal(SIGPIPE, SIG_IGN);
    // These statics outlive an Application, so a second one in the same process would otherwise
    // start with the values of the first.
    LocalStore_Saves::NowTime = LocalStore_Saves::UserId = LocalStore_Saves::MonthCardTime = 0;
    GameOver_Gui::isFirstLevelFail = GameOver_Gui::isFirstMultiFail = false;
    Login_Gui::logInAgain = false;
    JsonDateManager::key = settings_.tableKey;

    LinkSettings& link = settings_.link;
    // The order matters: startServer fills in the host and ports, the echo URL is derived from
    // them, and the copy published below has to contain both.
    if (link.host.empty() && !isDeveloperMode()) startServer();
    if (link.addressEcho.empty()) link.addressEcho = link.httpUrl(StandInServer::addressEchoPath);
    link.deviceId = deviceId();
    LinkSettings::current() = link;

    if (!settings_.editor) DesktopHost::create(settings_.host, device_);
    // The main scene is read while the window opens. The listener holds on to the thread, so the engine outlives it.
    const auto reading = std::async(std::launch::async, [] { resources::document("MainScene"); }).share();
    world().sceneBuilt.add([this, reading](std::string_view name) { prepareScene(name); });
}

// Defined here because deleting the server needs its full type, which the header only declares.
// Members go in reverse order, so the engine is gone before the server.
Application::~Application() = default;

bool Application::isDeveloperMode() const {
    return settings_.mode == StartMode::Profile || settings_.mode == StartMode::Balance;
}

void Application::startServer() {
    server_ = std::make_unique<StandInServer>(ServerSettings{.dataDir = settings_.dataDir,
                                                             .cipher = settings_.link.cipher,
                                                             .tableKey = settings_.tableKey,
                                                             .seed = settings_.serverSeed,
                                                             .residents = settings_.serverResidents});
    settings_.link.host = "127.0.0.1";
    settings_.link.port = server_->port();
    settings_.link.httpPort = server_->httpPort();
}

std::string Application::deviceId() {
    if (!device_.hasKey("deviceId")) {
        std::random_device random;
        // Four 32-bit numbers, each padded to eight hex digits, so the id has 32 characters: 255
        // becomes 000000ff.
        device_.setString("deviceId", fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random()));
        device_.save();
    }
    return device_.getString("deviceId");
}

void Application::launch() {
    const bool tutorial = settings_.mode == StartMode::Tutorial;
    world().loadSceneNow(tutorial ? "TutorialScene" : isDeveloperMode() ? "MainScene" : "LoadingScene");
}

void Application::prepareScene(std::string_view name) const {
    if (PackagesManager* store = PackagesManager::find()) store->whichStore = settings_.store;
    if (name != "MainScene" || !isDeveloperMode()) return;
    const Ui_Manager& hub = *world().findWithTag<Ui_Manager>("Ui_Manager");
    // Both flags are written, and as the mode has a single value, exactly one of them ends up
    // true.
    hub.level_Manager->IsProfile = settings_.mode == StartMode::Profile;
    hub.level_Manager->IsBalance = settings_.mode == StartMode::Balance;
    hub.netManager->setEnabled(false);
}

}  // namespace vexa
