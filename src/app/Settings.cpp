/*
 * Turns the command line into Settings. Each helper registers a group of options that are bound to
 * fields of the caller's Settings, so parsing writes straight into them and an option that is
 * absent leaves its default. Validators and callbacks report bad values as parse errors, which
 * parseCommandLine turns into an exit code.
 */
#include "app/Settings.h"

#include <CLI/CLI.hpp>

#include "app/ScreenSize.h"
#include "engine/core/Files.h"

namespace vexa {
namespace {

CLI::Validator ofLength(std::size_t length) {
    const std::string wanted = std::to_string(length) + " characters";
    // An empty result accepts the value, other text is the complaint. The size counts bytes, so a
    // non-ASCII letter in UTF-8 takes more than one. The second argument describes the rule in the
    // help.
    return {[=](const std::string& text) { return text.size() == length ? "" : "must be " + wanted; }, wanted};
}

void addModes(CLI::App& app, Settings& settings) {
    CLI::Option_group& modes = *app.add_option_group("Modes");
    const auto add = [&](const char* name, StartMode mode, const char* help) {
        // The callback runs during parsing, after this lambda has returned, so it copies the mode
        // and refers only to the settings, which live longer.
        modes.add_flag_callback(
            name, [&settings, mode] { settings.mode = mode; }, help);
    };
    add("--tutorial", StartMode::Tutorial, "Start in the tutorial");
    add("--profile", StartMode::Profile, "Watch two random armies fight, without a login");
    add("--balance", StartMode::Balance, "Watch the two armies of the balance mode, without a login");
    // At most one of the three flags; with none the mode stays StartMode::Game.
    modes.require_option(0, 1);
}

void addServer(CLI::App& app, Settings& settings) {
    LinkSettings& link = settings.link;
    // The group applies to options added from here on, until addHost names another, so the order
    // of these calls shapes the help.
    app.option_defaults()->group("Server");
    CLI::Option* server =
        app.add_option("--server", link.host, "The game server's host; without it one runs inside the game");
    // A port without --server is refused, because the server inside the game chooses its own ports
    // and startServer overwrites these.
    app.add_option("--port", link.port, "Its port")->check(CLI::Range(1, 65535))->needs(server)->capture_default_str();
    app.add_option("--http-port", link.httpPort, "Its HTTP port")
        ->check(CLI::Range(1, 65535))
        ->needs(server)
        ->capture_default_str();
    app.add_option("--test-server", link.testServer, "The host that --editor uses instead, on port 8888");
    app.add_option("--address-echo", link.addressEcho, "A URL that answers with this machine's public address");
    // The environment variable is read only when the option is not on the command line.
    app.add_option("--key", link.cipher.key, "The link's key")->check(ofLength(8))->envname("VEXA_KEY");
    app.add_option("--iv", link.cipher.iv, "The link's vector")->check(ofLength(8))->envname("VEXA_IV");
    app.add_option("--table-key", settings.tableKey, "The tables' key")->check(ofLength(16))->envname("VEXA_TABLE_KEY");
    app.add_option("--residents", settings.serverResidents,
                   "Whether computer players live in the world of the server that runs inside the game")
        ->excludes(server)
        ->capture_default_str();
}

void addHost(CLI::App& app, Settings& settings) {
    // The dereference relies on the IsMember check below, which runs before this callback. A name
    // added there must also be an enumerator of App_Stores.
    const auto setStore = [&settings](const std::string& name) { settings.store = *enumFromName<App_Stores>(name); };
    app.option_defaults()->group("Host");
    app.add_option("--channel", settings.host.channel, "The distribution channel")->capture_default_str();
    app.add_option("--version-name", settings.host.versionName, "The version that the host reports")
        ->capture_default_str();
    app.add_flag("--host-exit-dialog", settings.host.ownExitDialog, "The host asks before quitting, not the game");
    app.add_option_function<std::string>("--store", setStore,
                                         "Steam (the default) has arrow keys and wheel zoom, the others a joystick")
        ->check(CLI::IsMember({"Amazon", "Google", "IOS", "Steam"}));
    app.add_flag("--editor", settings.editor, "Run without a host: no payments and no videos");
}

}  // namespace

std::optional<int> parseCommandLine(int argc, const char* const* argv, Settings& settings) {
    const auto setSize = [&settings](const std::string& text) {
        const auto size = parseScreenSize(text);
        // A ValidationError is a ParseError, so the handler around parse catches it too. For
        // example, 1280x720 passes, while 100x720 is refused because a side must be at least 200.
        if (!size) throw CLI::ValidationError("--size", "expected WxH, such as 1280x720");
        settings.size = *size;
    };
    // Set before the options are registered, since capture_default_str copies the current value
    // into the help.
    settings.dataDir = defaultDataFolder();

    CLI::App app("Vexa: place an army and watch it fight.", "vexa");
    app.failure_message(CLI::FailureMessage::help);
    app.add_option_function<std::string>("--size", setSize, "The window's size, as WxH");
    app.add_option("--data-dir", settings.dataDir, "Where saves and the log are kept")->capture_default_str();
    app.add_flag("--headless", settings.headless, "Run in real time with no window and no sound");
    app.add_flag("--verbose", settings.verbose, "Write the log to the terminal too");
    addModes(app, settings);
    addServer(app, settings);
    addHost(app, settings);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // exit prints the help or the complaint. A request for help gives 0, and every other code
        // is folded into 2.
        return app.exit(error) == 0 ? 0 : 2;
    }
    return std::nullopt;
}

}  // namespace vexa
