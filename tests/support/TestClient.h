// A blocking client over a real socket: the player of the server's tests, and the second player of a journey.
// Anything unexpected throws, and so fails the test.
#pragma once

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <deque>
#include <utility>

#include "net/protocol/Codec.h"
#include "net/protocol/Envelopes.h"
#include "net/protocol/PackageExample.h"

namespace vexa {

class TestClient {
public:
    explicit TestClient(int port) : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        const timeval patience{.tv_sec = 60};
        const int yes = 1;
        setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        setsockopt(socket_, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        if (connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            disconnect();
            throw Error("The test client cannot connect");
        }
    }

    /// Logs in as `account`, and takes that name as nickname if the player is new.
    TestClient(int port, const std::string& account) : TestClient(port) {
        if (login(account).Player.isNew) ask(pb::ChangePlayerNameReq{account});
    }

    ~TestClient() { disconnect(); }
    TestClient(const TestClient&) = delete;
    TestClient& operator=(const TestClient&) = delete;

    void disconnect() {
        if (socket_ >= 0) close(std::exchange(socket_, -1));
    }

    pb::LoginResp login(const std::string& account) {
        pb::LoginResp reply = ask(pb::LoginReq{.Type = 2, .thirdID = account});
        id = reply.Player.userId;
        return reply;
    }

    /// The reply to a request that must succeed.
    template <class Request>
    typename Request::Reply ask(Request request) {
        pb::NotifyProtocol reply = exchange(pb::makeRequest(std::move(request)));
        auto& message = pb::slotOf<typename Request::Reply>(reply);
        if (!message || reply.Result != int(pb::ProtocolConsts::SUCCESS)) throw Error("Refused: " + pb::toJson(reply));
        return *message;
    }

    /// The text of the refusal; "" if the request succeeds.
    template <class Request>
    std::string refusalOf(Request request) {
        const pb::NotifyProtocol reply = exchange(pb::makeRequest(std::move(request)));
        return reply.Result == int(pb::ProtocolConsts::SUCCESS) ? "" : *reply.Msg;
    }

    /// The player's total of one prop.
    int count(int propId) {
        for (const pb::Prop& prop : ask(pb::GetPlayerPropListReq{}).propLists) {
            if (prop.Id == propId) return prop.Num;
        }
        return 0;
    }

    /// Everything that the server has sent unasked so far and that has not been taken, oldest first.
    std::deque<pb::NotifyProtocol>& unasked() {
        send(pb::makeRequest(pb::KeepAliveReq{}));
        collectUntilKeepAlive();
        return unasked_;
    }

    /// Takes the unasked messages of one type.
    template <class Message>
    std::vector<Message> take() {
        std::vector<Message> found;
        std::erase_if(unasked(), [&](pb::NotifyProtocol& envelope) {
            if (pb::slotOf<Message>(envelope)) found.push_back(*pb::slotOf<Message>(envelope));
            return pb::slotOf<Message>(envelope).has_value();
        });
        return found;
    }

    /// Takes the oldest unasked message of one type, waiting for it if need be.
    template <class Message>
    Message await() {
        for (std::size_t i = 0;; ++i) {
            if (i == unasked_.size()) unasked_.push_back(next());
            if (const std::optional<Message> message = pb::slotOf<Message>(unasked_[i])) {
                unasked_.erase(unasked_.begin() + i);
                return *message;
            }
        }
    }

    /// Keep-alives on both sides of the request tell its reply from a message of the same type sent unasked.
    pb::NotifyProtocol exchange(const pb::ReqProtocol& request) {
        const std::string fence = frameOf(pb::encode(pb::makeRequest(pb::KeepAliveReq{})));
        sendBytes(fence + frameOf(pb::encode(request)) + fence);
        collectUntilKeepAlive();
        pb::NotifyProtocol reply = next();
        while (reply.protocolId > 0 && reply.protocolId < int(pb::ProtocolConsts::RESP_PROTOCOL_DT)) {
            unasked_.push_back(std::exchange(reply, next()));
        }
        collectUntilKeepAlive();
        return reply;
    }

    static std::string frameOf(std::string_view payload) {
        std::string frame;
        PackageExample().Pack(payload, [&](std::string packed) { frame = std::move(packed); });
        return frame;
    }

    void send(const pb::ReqProtocol& request) { sendBytes(frameOf(pb::encode(request))); }

    /// False if the server has closed the link.
    bool sendBytes(std::string_view bytes) const {
        return ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes);
    }

    /// The next envelope on the wire.
    pb::NotifyProtocol next() {
        std::optional<pb::NotifyProtocol> envelope = nextUnlessClosed();
        if (!envelope) throw Error("The server closed the link");
        return std::move(*envelope);
    }

    std::optional<pb::NotifyProtocol> nextUnlessClosed() {
        while (payloads_.empty()) {
            if (!receive()) return std::nullopt;
        }
        pb::NotifyProtocol envelope = pb::decodeNotification(payloads_.front());
        payloads_.pop_front();
        return envelope;
    }

    /// Reads until the server closes the link.
    void awaitClose() {
        while (receive()) continue;
    }

    /// The player, once logged in.
    std::int64_t id = 0;

private:
    bool receive() {
        std::array<char, 8192> block{};
        const ssize_t size = recv(socket_, block.data(), block.size(), 0);
        if (size < 0 && errno == EAGAIN) throw Error("The server is silent");
        if (size <= 0) return size < 0 && errno == EINTR;
        frames_.Unpack({block.data(), std::size_t(size)},
                       [&](std::string payload) { payloads_.push_back(std::move(payload)); });
        return true;
    }

    void collectUntilKeepAlive() {
        for (pb::NotifyProtocol envelope = next(); !envelope.keepAliveResp; envelope = next())
            unasked_.push_back(envelope);
    }

    int socket_;
    PackageExample frames_;
    std::deque<std::string> payloads_;
    std::deque<pb::NotifyProtocol> unasked_;
};

}  // namespace vexa
