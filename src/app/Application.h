// One run of the game, wired up from its settings: the engine, the desktop host and, unless the settings name another,
// the stand-in server. The program, the tour and the journey tests all start here.
#pragma once

#include <memory>

#include "app/Settings.h"
#include "engine/core/Preferences.h"
#include "engine/scene/Engine.h"

namespace vexa {

class StandInServer;

class Application {
public:
    explicit Application(Settings settings);
    ~Application();

    /// Loads the scene that the settings' mode starts in.
    void launch();
    /// Null when the game uses another server, or none.
    StandInServer* server() const { return server_.get(); }

private:
    bool isDeveloperMode() const;
    void startServer();
    std::string deviceId();
    void prepareScene(std::string_view name) const;

    Settings settings_;
    /// What outlives the wipes of the game's own store: the device id and the host's last account.
    Preferences device_;
    std::unique_ptr<StandInServer> server_;
    Engine engine_;
};

}  // namespace vexa
