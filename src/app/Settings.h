// Everything about a run that the command line decides.
#pragma once

#include <optional>
#include <string>

#include "data/records/TableCipher.h"
#include "engine/core/Math.h"
#include "net/LinkSettings.h"
#include "standin/host/DesktopHost.h"
#include "ui/host/PackagesManager.h"

namespace vexa {

enum class StartMode { Game, Tutorial, Profile, Balance };

struct Settings {
    StartMode mode = StartMode::Game;
    Vec2 size{1280, 720};
    /// Empty: nothing is stored.
    std::string dataDir;
    bool headless = false;
    bool verbose = false;
    /// No host is bound.
    bool editor = false;
    App_Stores store = App_Stores::Steam;
    std::string tableKey{defaultTableKey};
    /// Without a host name the stand-in server runs inside the process.
    LinkSettings link;
    HostSettings host;
    /// For that server's loot, maps and residents; 0 takes a fresh one.
    std::uint64_t serverSeed = 0;
    /// Whether computer players live in that server's world.
    bool serverResidents = true;
};

/// Reads the command line. If the program is to end instead, having printed its help or a complaint, gives the exit
/// code.
std::optional<int> parseCommandLine(int argc, const char* const* argv, Settings& settings);

}  // namespace vexa
