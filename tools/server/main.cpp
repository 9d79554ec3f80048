// vexa-server: the stand-in server on its own, so that several players can meet.
#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Program.h"
#include "standin/server/StandInServer.h"

namespace {

using namespace vexa;

// The options bind to the fields of `settings` by reference, so `settings` must live until parsing
// is done. Whatever the fields hold on entry stands when an option is not given.
void addOptions(CLI::App& app, ServerSettings& settings) {
    const CLI::Range portRange(0, 65535);
    app.option_defaults()->always_capture_default();
    app.add_option("--listen", settings.listen, "Address to listen on; whoever reaches it can log in as anyone");
    app.add_option("--port", settings.port, "Port of the game link; 0 takes a free one")->check(portRange);
    app.add_option("--http-port", settings.httpPort, "Port of the HTTP services; 0 takes a free one")->check(portRange);
    app.add_option("--data-dir", settings.dataDir, "Folder of server.db");
    app.add_option("--event", settings.eventOn, "Whether the celebration event is on");
    app.add_option("--residents", settings.residents, "Whether computer players live in the world");
    // Capturing is switched off for the options added from here on, so the help does not print the
    // current values of the keys. Moving an option across this line changes what the help shows of
    // it.
    app.option_defaults()->always_capture_default(false);
    // A value on the command line wins over the environment variable.
    app.add_option("--key", settings.cipher.key, "Key of the link's cipher")->envname("VEXA_KEY");
    app.add_option("--iv", settings.cipher.iv, "Initialisation vector of the link's cipher")->envname("VEXA_IV");
    app.add_option("--table-key", settings.tableKey, "Key of the game's tables")->envname("VEXA_TABLE_KEY");
}

void serveUntilSignalled(const ServerSettings& settings) {
    // Blocked before the server's threads start, so that only this thread takes them.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    const StandInServer server(settings);
    // The ports are asked of the server, not of `settings`, where a 0 would still read 0.
    fmt::print("Listening on {}, port {}, HTTP port {}\n", settings.listen, server.port(), server.httpPort());
    // Output to a pipe or file is buffered in full, so without the flush a waiting script would
    // not see the line while `sigwait` blocks.
    std::fflush(stdout);
    int received = 0;
    sigwait(&signals, &received);
}

}  // namespace

int main(int argc, char** argv) {
    ServerSettings settings{
        .port = StandInServer::usualPort, .httpPort = StandInServer::usualHttpPort, .dataDir = defaultDataFolder()};
    CLI::App app("The stand-in game server of Vexa.");
    addOptions(app, settings);
    // The macro returns from `main` on `--help` or a bad option, before a server exists.
    CLI11_PARSE(app, argc, argv);
    return runProgram("vexa-server", [&] {
        serveUntilSignalled(settings);
        return 0;
    });
}
