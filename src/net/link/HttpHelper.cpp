/*
 * Runs httplib calls on threads of their own and leaves each result in a `State` on the heap, to
 * which the thread keeps a reference, so moving an `HttpCall` does not disturb it. `begin` splits
 * the address, sets the limits and starts the thread; `finish` sorts the result into `error` or
 * `body`. `done` is stored after both, so they may be read once it is true. The destructor cancels
 * and then joins.
 */
#include "net/link/HttpHelper.h"

#include <httplib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <optional>
#include <thread>

namespace vexa {

struct HttpCall::State {
    ~State() { watch(-1); }

    /// Keeps a descriptor of its own, which cannot come to mean another file when the client closes its socket.
    void watch(int opened) {
        const std::scoped_lock lock(socketLock);
        if (socket >= 0) ::close(socket);
        socket = opened >= 0 ? ::dup(opened) : -1;
    }
    /// Unlike the client's own `stop`, this also ends a connect that is under way.
    void interrupt() {
        const std::scoped_lock lock(socketLock);
        if (socket >= 0) ::shutdown(socket, SHUT_RDWR);
    }

    std::mutex socketLock;
    int socket = -1;
    std::optional<httplib::Client> client;
    std::string error, body;
    std::atomic<float> progress = 0;
    std::atomic<bool> done = false, cancelled = false;
    std::thread thread;
};

namespace {

constexpr int connectSeconds = 3, postSeconds = 3, getSeconds = 10;

std::atomic<int> runningCalls = 0;

using Perform = std::function<httplib::Result(HttpCall::State&, const std::string& path)>;

void finish(HttpCall::State& call, httplib::Result result) {
    if (!result) {
        call.error = httplib::to_string(result.error());
    } else if (result->status / 100 != 2) {
        call.error = "HTTP " + std::to_string(result->status);
    } else {
        call.body = std::move(result->body);
        call.progress = 1;
    }
}

HttpCall begin(const std::string& url, int timeLimit, Perform perform) {
    auto state = std::make_unique<HttpCall::State>();
    HttpCall::State& call = *state;
    // The host ends at the first slash after the "//". The path runs from there, or is "/" if
    // there is no such slash.
    const std::size_t pathStart = url.find('/', url.find("//") + 2);
    try {
        if (!url.starts_with("http://") && !url.starts_with("https://"))
            throw std::invalid_argument("not an http or https address");
        call.client.emplace(url.substr(0, pathStart));
        if (!call.client->is_valid()) throw std::invalid_argument("not a usable address");
    } catch (const std::exception& error) {
        // A bad address gives a call that is already done and has no thread, so the caller sees it
        // like another failure.
        call.error = error.what();
        call.done = true;
        return HttpCall(std::move(state));
    }

    call.client->set_follow_location(true);
    // Hands the socket over before it connects, so that a cancel can reach it.
    call.client->set_socket_options([&call](int socket) { call.watch(socket); });
    call.client->set_connection_timeout(connectSeconds);
    call.client->set_read_timeout(timeLimit);
    call.client->set_write_timeout(timeLimit);
    // Counted before the thread starts, so that `waitForAll` cannot miss a call that was just
    // begun.
    ++runningCalls;
    call.thread =
        std::thread([&call, perform = std::move(perform), path = pathStart == url.npos ? "/" : url.substr(pathStart)] {
            try {
                finish(call, perform(call, path));
            } catch (const std::exception& error) {
                call.error = error.what();
            }
            call.done = true;
            --runningCalls;
            runningCalls.notify_all();
        });
    return HttpCall(std::move(state));
}

}  // namespace

HttpCall::HttpCall(std::unique_ptr<State> state) : state_(std::move(state)) {}

HttpCall::HttpCall(HttpCall&&) noexcept = default;

HttpCall::~HttpCall() {
    // A moved-from call has no state, and a call with a bad address has no thread.
    if (!state_ || !state_->thread.joinable()) return;
    state_->cancelled = true;
    // Again and again, because the socket may not be open yet.
    for (; !state_->done; std::this_thread::sleep_for(std::chrono::milliseconds(1))) state_->interrupt();
    state_->thread.join();
}

bool HttpCall::done() const {
    return state_->done;
}

float HttpCall::progress() const {
    return state_->progress;
}

const std::string& HttpCall::error() const {
    return state_->error;
}

const std::string& HttpCall::body() const {
    return state_->body;
}

// `wait` returns once the count differs from `running`; the loop then looks again until it is
// zero.
void HttpCall::waitForAll() {
    while (const int running = runningCalls) runningCalls.wait(running);
}

HttpCall HttpHelper::Get(const std::string& url) {
    return begin(url, getSeconds, [](HttpCall::State& call, const std::string& path) {
        return call.client->Get(path, [&call](std::uint64_t received, std::uint64_t total) {
            // With a total of 0 the length is unknown, and progress stays at 0 until `finish` sets
            // it to 1. 512 of 2048 bytes give 0.25. Returning false makes httplib give the
            // transfer up.
            if (total > 0) call.progress = float(received) / float(total);
            return !call.cancelled;
        });
    });
}

HttpCall HttpHelper::Request(const std::string& data, const std::string& url) {
    // The data is captured by copy because the thread may outlive the caller's string.
    return begin(url, postSeconds, [data](HttpCall::State& call, const std::string& path) {
        return call.client->Post(path, data, "application/json;charset=UTF-8");
    });
}

}  // namespace vexa
