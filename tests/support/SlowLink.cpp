/*
 * Relays one loopback connection on a background thread and holds back what it reads by a fixed
 * delay. The constructor listens and starts the thread; relay() accepts the game, connects to the
 * server and then loops, sending chunks that are due, sleeping until the next is due or data
 * arrives, and queueing what it reads. The destructor ends the loop through a pipe and joins the
 * thread before it closes the descriptors they share.
 */
#include "support/SlowLink.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <deque>
#include <string>
#include <vector>

#include "engine/core/Error.h"

namespace vexa {
namespace {

using Clock = std::chrono::steady_clock;

// One way through the relay. The two directions use the same pair of sockets with the roles
// swapped, and relay() closes those sockets, not this struct.
struct Direction {
    int from, to;
    /// What has been read, and when it may go on.
    std::deque<std::pair<Clock::time_point, std::string>> held;
    // False once `from` has ended or failed. Chunks still held are sent on after that.
    bool open = true;
};

// Loops because send() may take just part of the bytes. MSG_NOSIGNAL turns a vanished peer into a
// false result instead of a SIGPIPE that would end the test process.
bool sendAll(int socket, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t sent = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) return false;
        bytes.remove_prefix(std::size_t(sent));
    }
    return true;
}

}  // namespace

SlowLink::SlowLink(int serverPort, std::chrono::milliseconds delay)
    : listener_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // The port stays 0, so the system picks a free one, and getsockname() reads it back for
    // port().
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(listener_, generic, size) != 0 || listen(listener_, 1) != 0 ||
        getsockname(listener_, generic, &size) != 0 || pipe2(stop_, O_CLOEXEC) != 0) {
        throw Error("the slow link cannot listen");
    }
    port_ = ntohs(address.sin_port);
    // Started last, when the listener, the pipe and the port are ready for use.
    thread_ = std::thread([this, serverPort, delay] { relay(serverPort, delay); });
}

SlowLink::~SlowLink() {
    // The relay never reads this byte, so the pipe stays readable and wakes whichever poll() comes
    // next.
    [[maybe_unused]] const ssize_t written = write(stop_[1], "", 1);
    thread_.join();
    for (const int descriptor : {listener_, stop_[0], stop_[1]}) close(descriptor);
}

void SlowLink::relay(int serverPort, std::chrono::milliseconds delay) const {
    std::array<pollfd, 3> waits{pollfd{stop_[0], POLLIN}, pollfd{listener_, POLLIN}};
    if (poll(waits.data(), 2, -1) <= 0 || waits[0].revents != 0) return;
    const int game = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    const int server = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in address{
        .sin_family = AF_INET, .sin_port = htons(serverPort), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    const int yes = 1;
    bool up = game >= 0 && connect(server, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    // Without this, the system might gather small writes and add a delay of its own.
    for (const int end : {game, server}) setsockopt(end, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);

    std::array<Direction, 2> directions{Direction{game, server}, Direction{server, game}};
    std::vector<char> block(1 << 16);
    while (up) {
        Clock::time_point nextDue = Clock::time_point::max();
        for (Direction& direction : directions) {
            while (up && !direction.held.empty() && direction.held.front().first <= Clock::now()) {
                up = sendAll(direction.to, direction.held.front().second);
                direction.held.pop_front();
            }
            // Whatever one end said before it hung up reaches the other, and then the link is down.
            up = up && (direction.open || !direction.held.empty());
            // The front is the earliest of its queue, since chunks are added in order of reading
            // with the same delay.
            if (!direction.held.empty()) nextDue = std::min(nextDue, direction.held.front().first);
        }
        if (!up) break;

        int count = 1;
        for (std::size_t i = 0; i < directions.size(); ++i) {
            // An ended socket stays readable, so polling it further would make the loop spin.
            if (directions[i].open) waits[count++] = {directions[i].from, POLLIN};
        }
        // With nothing held, -1 sleeps until a descriptor wakes the poll. Otherwise the rest is
        // rounded up, as 0.4 ms cut to 0 would spin, and kept from going below 0, which would mean
        // no limit. With a delay of 50 ms, a chunk read at 100 is due at 150, so at 120 the wait
        // is 30.
        int wait = -1;
        if (nextDue != Clock::time_point::max()) {
            wait = int(std::max<std::int64_t>(
                0, std::chrono::ceil<std::chrono::milliseconds>(nextDue - Clock::now()).count()));
        }
        if (poll(waits.data(), nfds_t(count), wait) < 0) break;
        if (waits[0].revents != 0) break;
        for (int i = 1; i < count; ++i) {
            if (waits[i].revents == 0) continue;
            // Matched by descriptor, because slot 1 belongs to the second direction once the first
            // has ended.
            Direction& direction = waits[i].fd == game ? directions[0] : directions[1];
            const ssize_t size = recv(direction.from, block.data(), block.size(), 0);
            if (size <= 0) {
                direction.open = false;
            } else {
                direction.held.emplace_back(Clock::now() + delay, std::string(block.data(), std::size_t(size)));
            }
        }
    }
    for (const int end : {game, server}) {
        if (end >= 0) close(end);
    }
}

}  // namespace vexa
