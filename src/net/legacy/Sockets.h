// Two TCP clients of an earlier design and a listener for development. The game uses none of them.
// Their callbacks and log lines come from a thread of their own.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace vexa::legacy {

class Channel;

/// Messages with a 6-byte header that starts with the body's length, least significant byte first.
class NetSocket : public Component {
public:
    enum class SocketError {
        Sucess,
        TimeOut,
        SocketNull,
        SocketUnConnect,
        ConnectSucess,
        ConnectUnSucessUnKnow,
        ConnectError,
        SendSucess,
        SendUnSucessUnKnow,
        RecvUnSucessUnKnow,
        DisConnectSucess,
        DisConnectUnknow
    };
    using Report = std::function<void(bool success, SocketError code, std::string_view text)>;
    using Receive = std::function<void(bool success, SocketError code, std::string_view text, std::string_view bytes)>;

    NetSocket();
    ~NetSocket() override;

    /// Connecting and sending wait for their outcome, for at most 2 s. Not to be called from `receive`.
    void AsyncConnect(const std::string& ip, int port, const Report& report, Receive receive);
    void AsyncSend(std::string bytes, const Report& report);
    void AsyncDisconnect(const Report& report);
    void AsyncRecive();

private:
    Receive receive_;
    std::unique_ptr<Channel> channel_;
};

/// Texts behind a 4-byte big-endian length. It logs what it receives.
class BufferConnection {
public:
    /// Blocks until the connection is made or has failed.
    explicit BufferConnection(const std::string& address, int port = 8888);
    ~BufferConnection();

    void send(std::string_view text);

private:
    std::unique_ptr<Channel> channel_;
};

/// Accepts one client on the loopback address and logs the UTF-16 text that it sends.
class SocketServer : public Component {
public:
    /// 0 takes a free port, and the start step then stores that.
    int port = 8100;

    SocketServer();
    ~SocketServer() override;
    void onStart() override;

private:
    std::unique_ptr<Channel> channel_;
};

}  // namespace vexa::legacy
