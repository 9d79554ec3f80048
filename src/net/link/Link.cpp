/*
 * Runs one asio loop on one thread and lets other threads reach it through posts, atomics and a
 * locked queue. The state goes from Connecting to Up or Down, and from Up to Down, but not back;
 * `goDown` is the common end of errors and time-outs. Outgoing frames travel from `send` through
 * `waiting` and `writing` to the socket; incoming bytes pass through `framing` into `queue`, which
 * `take` empties. `connect` comes first, and `close` stops the loop and joins the thread.
 */
#include "net/link/Link.h"

#include <array>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>

#include "engine/core/Log.h"
#include "net/protocol/PackageExample.h"

namespace vexa {

using asio::ip::tcp;
using std::chrono::milliseconds;

struct Link::Connection {
    enum class State { Connecting, Up, Down };
    /// For connecting and for each write. Silence from the server is no reason to hang up.
    static constexpr milliseconds timeLimit{10000};

    explicit Connection(const LinkSettings& linkSettings) : settings(linkSettings), framing(linkSettings.cipher) {}

    void resolve(const std::string& host, int port) {
        // One deadline covers the lookup and the tries of the addresses together.
        startDeadline();
        resolver.async_resolve(host, std::to_string(port), [this](std::error_code error, const auto& addresses) {
            // A time-out may have taken the link down while the lookup ran.
            if (state != State::Connecting) return;
            if (error || addresses.empty()) return goDown(error.message());
            connect(addresses.begin(), addresses.end());
        });
    }

    template <class Iterator>
    void connect(const Iterator& address, const Iterator& end) {
        socket.async_connect(*address, [=, this](std::error_code error) {
            if (state != State::Connecting) return;
            if (!error) return comeUp();
            // A name such as localhost may list an IPv6 address first, on which nothing listens.
            if (std::next(address) == end) return goDown(error.message());
            // `async_connect` opens a closed socket for the protocol of the address it gets, so
            // the socket must be closed before going from IPv6 to IPv4.
            socket.close(error);
            connect(std::next(address), end);
        });
    }

    void comeUp() {
        std::error_code ignored;
        socket.set_option(tcp::no_delay(true), ignored);
        deadline.cancel();
        // Set before the event, so that a handler of `connected` can already send. Reading starts
        // after it, so no payload is queued before that handler returns.
        state = State::Up;
        events.connected();
        scheduleKeepAlive(settings.keepAliveLead);
        read();
    }

    void goDown(const std::string& reason) {
        if (state == State::Down) return;
        const bool wasUp = state == State::Up;
        {
            // The lock keeps the change from falling between a waiter's check of the state and its
            // going to sleep, where the wake-up would be missed.
            const std::lock_guard lock(mutex);
            state = State::Down;
        }
        arrived.notify_all();
        log::warning("The link is down: {}", reason);
        std::error_code ignored;
        socket.close(ignored);
        deadline.cancel();
        // A link that came up has had its keep-alives running since then; one that did not starts
        // them here.
        wasUp ? events.disconnected() : scheduleKeepAlive(settings.keepAliveLead);
    }

    void startDeadline() {
        deadline.expires_after(timeLimit);
        deadline.async_wait([this](std::error_code cancelled) {
            if (!cancelled) goDown("timed out");
        });
    }

    void scheduleKeepAlive(int delay) {
        keepAlive.expires_after(milliseconds(delay));
        keepAlive.async_wait([this](std::error_code cancelled) {
            if (cancelled) return;
            events.keepAliveDue();
            // With a lead of 1000 and a rest of 4000, the first event comes after about 1000 ms
            // and the next ones 5000 ms apart.
            scheduleKeepAlive(settings.keepAliveRest + settings.keepAliveLead);
        });
    }

    void read() {
        socket.async_read_some(asio::buffer(incoming), [this](std::error_code error, std::size_t count) {
            if (error) return goDown(error.message());
            const auto outcome = framing.Unpack({incoming.data(), count}, [this](std::string payload) {
                const std::lock_guard lock(mutex);
                queue.push_back(std::move(payload));
            });
            // Added after the frames are queued, so that the count does not run ahead of the
            // queue.
            received += count;
            arrived.notify_all();
            if (outcome == PackageExample::Outcome::NegativeLength)
                log::error("A frame of negative length was dropped");
            outcome == PackageExample::Outcome::TooLong ? goDown("a frame is too long") : read();
        });
    }

    // Keeps one write under way at a time: `writing` is not empty while it lasts, and frames sent
    // meanwhile gather in `waiting`. Two of 20 and 30 bytes then go out as one write of 50.
    void write() {
        if (!writing.empty() || waiting.empty() || state != State::Up) return;
        writing.swap(waiting);
        startDeadline();
        asio::async_write(socket, asio::buffer(writing), [this](std::error_code error, std::size_t) {
            if (error) return goDown(error.message());
            deadline.cancel();
            writing.clear();
            write();
        });
    }

    const LinkSettings settings;
    Events events;
    PackageExample framing;
    std::atomic<State> state = State::Connecting;
    std::atomic<std::size_t> sent = 0, received = 0;

    std::mutex mutex;
    std::condition_variable arrived;
    std::deque<std::string> queue;

    // Only the link's thread touches what follows.
    asio::io_context io{1};
    tcp::resolver resolver{io};
    tcp::socket socket{io};
    asio::steady_timer deadline{io}, keepAlive{io};
    std::array<char, 16384> incoming{};
    std::string writing, waiting;
    std::thread thread;
};

Link::Link(const LinkSettings& settings) : connection_(std::make_unique<Connection>(settings)) {}

Link::~Link() {
    close();
}

void Link::close() {
    Connection& link = *connection_;
    // A link that was not connected or is already closed has no thread, so the destructor may call
    // this again.
    if (!link.thread.joinable()) return;
    // Two turns of the loop let a write that is under way complete and start the one that waits behind it.
    asio::post(link.io, [&link] { asio::post(link.io, [&link] { link.io.stop(); }); });
    link.thread.join();
    // With the thread joined, what belonged to it may be touched from here.
    link.state = Connection::State::Down;
    std::error_code ignored;
    link.socket.close(ignored);
}

void Link::connect(const std::string& host, int port, Events events) {
    Connection& link = *connection_;
    link.events = std::move(events);
    // Work must be queued before the thread starts, because `run` returns at once when there is
    // none.
    link.resolve(host, port);
    link.thread = std::thread([&link] { link.io.run(); });
}

bool Link::send(std::string_view payload) {
    Connection& link = *connection_;
    if (link.state != Connection::State::Up) return false;
    link.framing.Pack(payload, [&link](std::string frame) {
        // Counts what is accepted; a frame may still be lost if the link goes down before it is
        // written.
        link.sent += frame.size();
        asio::post(link.io, [&link, frame = std::move(frame)] {
            link.waiting += frame;
            link.write();
        });
    });
    return true;
}

std::optional<std::string> Link::take() {
    const std::lock_guard lock(connection_->mutex);
    if (connection_->queue.empty()) return std::nullopt;
    std::string payload = std::move(connection_->queue.front());
    connection_->queue.pop_front();
    return payload;
}

bool Link::waitForMessage(int limit) {
    Connection& link = *connection_;
    std::unique_lock lock(link.mutex);
    link.arrived.wait_for(lock, milliseconds(limit),
                          [&] { return !link.queue.empty() || link.state == Connection::State::Down; });
    // Payloads that are still queued count even after the link went down.
    return !link.queue.empty();
}

LinkTraffic Link::traffic() const {
    return {connection_->sent, connection_->received, connection_->state == Connection::State::Down};
}

bool Link::connecting() const {
    return connection_->state == Connection::State::Connecting;
}

}  // namespace vexa
