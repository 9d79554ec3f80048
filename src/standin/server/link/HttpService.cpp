/*
 * Serves HTTP from a thread of its own: one parameter query, an echo of the caller's address, and
 * files held in memory. The constructor sets limits, registers handlers, binds the port and waits
 * for the loop, so port() and the URLs from serveFile() hold from then on. A request is looked up
 * among the files first and goes on to the routes if no path matches. Handlers run on the
 * library's workers, so the event switch is atomic and the map has a lock.
 */
#include "standin/server/link/HttpService.h"

#include <fmt/core.h>
#include <httplib.h>

#include "engine/core/Error.h"
#include "standin/server/StandInServer.h"

namespace vexa::server {
namespace {

constexpr const char* parameterPath = "/GameCommon/gameDefined/getBatchParamValue.do";
constexpr std::size_t longestBody = 16 << 10;
constexpr int workers = 4;
constexpr int ok = 200;
/// A silent caller holds a worker, and the end of the program, no longer than this.
constexpr time_t patienceSeconds = 1;

/// The library's default would let two servers share one port unnoticed.
void reuseAddressOnly(socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

}  // namespace

struct HttpService::State {
    void route() {
        server.Post(parameterPath, [this](const httplib::Request& request, httplib::Response& response) {
            // The client looks for "true" anywhere in the reply, so nothing else in it may say so.
            const bool asked = request.body.find("\"celebration\"") != std::string::npos;
            response.set_content(asked ? fmt::format("{{\"celebration\":{}}}", eventOn.load()) : "{}",
                                 "application/json");
        });
        server.Get(StandInServer::addressEchoPath, [](const httplib::Request& request, httplib::Response& response) {
            response.set_content(request.remote_addr + "\n", "text/plain");
        });
        // Runs before the routes, so a file served under a route's path hides that route. The path
        // must match exactly.
        server.set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
            const std::scoped_lock lock(filesMutex);
            const auto file = files.find(request.path);
            if (file == files.end()) return httplib::Server::HandlerResponse::Unhandled;
            response.status = ok;
            response.set_content(file->second, "application/octet-stream");
            return httplib::Server::HandlerResponse::Handled;
        });
    }

    httplib::Server server;
    std::string host;
    int port = 0;
    std::atomic<bool> eventOn;
    std::mutex filesMutex;
    std::map<std::string, std::string> files;
    std::atomic<bool> ended = false;
    std::thread thread;
};

HttpService::HttpService(const ServerSettings& settings) : state_(std::make_unique<State>()) {
    httplib::Server& server = state_->server;
    server.new_task_queue = [] { return new httplib::ThreadPool(workers); };
    server.set_socket_options(reuseAddressOnly).set_payload_max_length(longestBody).set_keep_alive_max_count(1);
    server.set_keep_alive_timeout(patienceSeconds).set_read_timeout(patienceSeconds).set_write_timeout(patienceSeconds);
    state_->eventOn = settings.eventOn;
    state_->route();

    state_->host = settings.listen;
    // Port 0 asks the system for a free port, which is bound at once; a fixed port is bound in the
    // condition below. A failed search gives a negative number.
    state_->port = settings.httpPort != 0 ? settings.httpPort : server.bind_to_any_port(settings.listen);
    if (state_->port < 0 || (settings.httpPort != 0 && !server.bind_to_port(settings.listen, settings.httpPort))) {
        throw FatalError(fmt::format("Cannot listen on {} port {} for HTTP", settings.listen, settings.httpPort));
    }
    // Takes a raw pointer, since the destructor joins the thread before the state goes.
    state_->thread = std::thread([state = state_.get()] {
        state->server.listen_after_bind();
        // Ends the wait below if listening fails before is_running() has turned true.
        state->ended = true;
    });
    // A stop that came before the loop runs would be missed.
    while (!server.is_running() && !state_->ended) std::this_thread::yield();
}

HttpService::~HttpService() {
    // Makes the blocking listen call return; without it the join would hang.
    state_->server.stop();
    state_->thread.join();
}

int HttpService::port() const {
    return state_->port;
}
void HttpService::setEventOn(bool on) {
    state_->eventOn = on;
}

std::string HttpService::serveFile(const std::string& path, std::string bytes) {
    const std::scoped_lock lock(state_->filesMutex);
    // Replaces what the path held before. The path needs its leading slash, as it is joined
    // straight to the port and compared with the request's.
    state_->files[path] = std::move(bytes);
    return fmt::format("http://{}:{}{}", state_->host, state_->port, path);
}

}  // namespace vexa::server
