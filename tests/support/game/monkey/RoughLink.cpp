/*
 * Stands between the game's link and the server: it accepts the game on a loopback port, reads its
 * requests, puts them to the server through a TestClient and hands the replies back, late or in
 * pieces if rough. pump does this on the caller's thread, in the order read, ask, write. The
 * game's link has a thread of its own, so the code waits on that link's byte counts, which keeps
 * what a frame sees the same from run to run. A new connection is accepted only for another
 * NetManager.
 */
#include "support/game/monkey/RoughLink.h"

#include <chrono>
#include <thread>

#include "net/NetManager.h"
#include "net/link/Link.h"
#include "support/TestClient.h"
#include "ui/hub/Ui_Manager.h"

namespace vexa {
namespace {

/// In real time, reached only when something is wrong.
constexpr std::chrono::seconds patience(60);

template <class Condition>
void waitForLinkThread(Condition done) {
    const auto limit = std::chrono::steady_clock::now() + patience;
    while (!done()) {
        if (std::chrono::steady_clock::now() > limit) throw Error("the game's link has stopped working");
        std::this_thread::yield();
    }
}

}  // namespace

RoughLink::RoughLink(int serverPort, std::uint64_t seed)
    : random_(seed), serverPort_(serverPort), listener_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // The accepted sockets inherit both options.
    const timeval limit{.tv_sec = patience.count()};
    const int yes = 1;
    // On a listening socket the receive timeout bounds accepting as well, so both accept4 and recv
    // give up after 60 seconds instead of hanging.
    setsockopt(listener_, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    setsockopt(listener_, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);

    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    // The address leaves the port at 0, for which the system picks a free one; getsockname then
    // reads it back into address.
    if (bind(listener_, generic, size) != 0 || listen(listener_, 1) != 0 || getsockname(listener_, generic, &size) != 0)
        throw Error("the proxy cannot listen");
    port_ = ntohs(address.sin_port);
}

RoughLink::~RoughLink() {
    hangUp();
    close(listener_);
}

void RoughLink::pump() {
    NetManager* game = Ui_Manager::instance ? uiHub().netManager.get() : nullptr;
    if (!game || !game->link()) return hangUp();
    if (game != game_.get()) {
        game_ = game;
        accept();
    }
    // The link counts the bytes it has sent. Reading until read_ catches up leaves none of them
    // behind in the socket, however the threads were scheduled.
    const Link& link = *game->link();
    if (!isUp() || link.traffic().down) return hangUp();

    while (read_ < link.traffic().sent) readRequests();
    // Waiting requests go once their stall is over, and news waits with them; with none waiting,
    // the server is asked only when there is news.
    if (requests_.empty() ? news_ : !stalled(requestStall_)) askServer();
    if (isUp() && !replies_.empty() && !stalled(replyStall_)) writeReplies(link);
}

void RoughLink::accept() {
    hangUp();
    socket_ = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (socket_ < 0) throw Error("the game did not connect");
    server_ = std::make_unique<TestClient>(serverPort_);
    frames_ = PackageExample();
    requests_ = replies_ = "";
    read_ = written_ = 0;
    // The version request and the first keep-alive come from the link's own thread, in their own time.
    for (keepAlives_ = 0; keepAlives_ == 0;) readRequests();
}

void RoughLink::hangUp() {
    server_.reset();
    if (socket_ >= 0) close(std::exchange(socket_, -1));
}

void RoughLink::drop() {
    if (!isUp()) return;
    hangUp();
    if (game_) waitForLinkThread([&] { return game_->link()->traffic().down; });
}

void RoughLink::readRequests() {
    std::array<char, 4096> block{};
    const ssize_t size = recv(socket_, block.data(), block.size(), 0);
    if (size <= 0) throw Error("the game's requests did not arrive");
    read_ += size;
    frames_.Unpack({block.data(), std::size_t(size)}, [&](const std::string& payload) {
        if (pb::decodeRequest(payload).keepAliveReq) ++keepAlives_;
        requests_ += TestClient::frameOf(payload);
    });
}

// The server answers in order, so the reply to a keep-alive of our own tells that it has said everything.
void RoughLink::askServer() {
    news_ = false;
    server_->sendBytes(std::exchange(requests_, {}));
    server_->send(pb::makeRequest(pb::KeepAliveReq{}));
    while (true) {
        std::optional<pb::NotifyProtocol> envelope = server_->nextUnlessClosed();
        if (!envelope) return drop();
        // If the game sent two keep-alives, keepAlives_ is 2 and three replies come: the first two
        // count it down and are passed on, the third finds 0, is our own and ends the loop.
        if (envelope->keepAliveResp && keepAlives_ == 0) return;
        if (envelope->keepAliveResp) --keepAlives_;
        if (tamper) tamper(*envelope);
        replies_ += TestClient::frameOf(pb::encode(*envelope));
    }
}

void RoughLink::writeReplies(const Link& link) {
    constexpr int largestPiece = 4096;
    const bool split = rough && random_.value() < 0.3f;
    const std::size_t size =
        split ? std::min<std::size_t>(replies_.size(), random_.range(1, random_.value() < 0.5f ? 8 : largestPiece))
              : replies_.size();
    if (send(socket_, replies_.data(), size, MSG_NOSIGNAL) != ssize_t(size)) throw Error("the game takes no replies");
    replies_.erase(0, size);
    written_ += size;
    // Waiting until the link has taken in the bytes fixes the frame from which the game can see
    // them.
    waitForLinkThread([&] { return link.traffic().received == written_; });
}

bool RoughLink::stalled(int& framesLeft) {
    constexpr int briefFrames = 20, longFrames = 300;
    if (!rough) return false;
    // A stall drawn as 3 holds that call and the next two; the one after counts down to 0 and lets
    // the data through without a fresh draw.
    if (framesLeft > 0) return --framesLeft > 0;
    const float luck = random_.value();
    if (luck < 0.3f) framesLeft = random_.range(1, luck < 0.04f ? longFrames : briefFrames);
    return framesLeft > 0;
}

}  // namespace vexa
