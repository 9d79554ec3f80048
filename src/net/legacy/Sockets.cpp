/*
 * Blocking calls laid over asynchronous socket work. A `Channel` owns one socket and a thread that
 * runs its handlers; `connect` and `write` post an operation to that thread and wait for the
 * result, while `read` and `acceptOne` return at once and report through callbacks on it. The
 * clients add their framing, and the listener its text decoding, in the callback given to `read`.
 * Destroying a `Channel` joins its thread, so none of its callbacks runs after that.
 */
#include "net/legacy/Sockets.h"

#include <atomic>
#include <future>
#include <optional>
#include <thread>
#include <utility>

#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/write.hpp>

#include "engine/core/Log.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/text/Utf8.h"
#include "net/legacy/SocketBuffer.h"

namespace vexa::legacy {

using asio::ip::tcp;

/// A socket and the thread that serves it.
class Channel {
public:
    /// Empty after a time-out.
    using Outcome = std::optional<std::error_code>;
    /// False ends the reading.
    using Reader = std::function<bool(std::string_view)>;
    using Ended = std::function<void(std::error_code)>;

    // A read still waiting for data ends here without a call to `ended_`. A thread cannot join
    // itself, so a callback must not destroy its own channel.
    ~Channel() {
        io_.stop();
        thread_.join();
    }

    bool connected() const { return connected_; }

    Outcome connect(const std::string& ip, int port) {
        std::error_code error;
        // Takes a dotted IPv4 address; a host name fails here, before anything is posted.
        const tcp::endpoint target(asio::ip::make_address_v4(ip, error), port);
        if (error) return error;
        const Outcome outcome = await([=, this](const auto& done) { socket_.async_connect(target, done); });
        // A time-out leaves the outcome empty, which equals no error code, so it counts as not
        // connected.
        connected_ = outcome == std::error_code();
        return outcome;
    }

    Outcome write(std::string bytes) {
        // The completion handler shares the bytes, because the write may still be using them after
        // a time-out has let the caller go.
        return await([this, data = std::make_shared<std::string>(std::move(bytes))](const auto& done) {
            asio::async_write(socket_, asio::buffer(*data),
                              [data, done](std::error_code error, std::size_t) { done(error); });
        });
    }

    /// Gives the port.
    int acceptOne(int port, std::function<void(const tcp::socket&)> accepted) {
        // Port 0 lets the system choose, so the real number is read back from the bound socket.
        // Dropping the acceptor after the first accept ends the listening.
        acceptor_.emplace(io_, tcp::endpoint(asio::ip::address_v4::loopback(), port));
        port = acceptor_->local_endpoint().port();
        acceptor_->async_accept(socket_, [this, accepted = std::move(accepted)](std::error_code error) {
            acceptor_.reset();
            if (!error) accepted(socket_);
        });
        return port;
    }

    void read(std::size_t chunkSize, const Reader& reader, const Ended& ended) {
        asio::post(io_, [=, this] {
            chunk_.resize(chunkSize);
            reader_ = reader;
            ended_ = ended;
            readNext();
        });
    }

private:
    // Runs `operation` on the channel's thread and blocks for up to 2 s. The promise is shared and
    // the operation copied, because after a time-out a handler that outlives this call still needs
    // them. Called on the channel's own thread, it would wait out the full time, as the operation
    // could not start.
    template <class Operation>
    Outcome await(const Operation& operation) {
        const auto result = std::make_shared<std::promise<std::error_code>>();
        std::future<std::error_code> future = result->get_future();
        asio::post(io_, [=] { operation([result](std::error_code error) { result->set_value(error); }); });
        return future.wait_for(std::chrono::seconds(2)) == std::future_status::ready ? Outcome(future.get())
                                                                                     : std::nullopt;
    }

    // The next read reuses `chunk_`, so the reader must be done with its view when it returns. An
    // end that the reader asked for is reported as `message_size`.
    void readNext() {
        socket_.async_read_some(asio::buffer(chunk_), [this](std::error_code error, std::size_t count) {
            if (!error && reader_({chunk_.data(), count})) return readNext();
            connected_ = false;
            ended_(error ? error : std::make_error_code(std::errc::message_size));
        });
    }

    asio::io_context io_;
    asio::executor_work_guard<asio::io_context::executor_type> work_{io_.get_executor()};
    tcp::socket socket_{io_};
    std::optional<tcp::acceptor> acceptor_;
    std::string chunk_;
    Reader reader_;
    Ended ended_;
    std::atomic<bool> connected_ = false;
    // Declared last, so that the members its handlers use exist before it starts.
    std::thread thread_{[this] { io_.run(); }};
};

namespace {

constexpr std::size_t clientChunk = 1024, listenerChunk = 8792;

std::string fromUtf16(std::string_view bytes) {
    const auto unitAt = [&](std::size_t i) {
        return char32_t(std::uint8_t(bytes[i]) | std::uint8_t(bytes[i + 1]) << 8);
    };
    std::u32string text;
    // Units are little-endian, and an odd last byte is dropped.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        char32_t code = unitAt(i);
        // A high surrogate followed by a low one makes a single character: D83D and DE00 give
        // 0x10000 + (0x3D << 10 | 0x200) = 0x1F600.
        if (code >> 10 == 0x36 && i + 3 < bytes.size() && unitAt(i + 2) >> 10 == 0x37) {
            code = 0x10000 + ((code & 0x3ff) << 10 | (unitAt(i += 2) & 0x3ff));
        }
        // What is still in D800 to DFFF here had no partner and becomes the replacement character.
        text += code >> 11 == 0x1b ? U'\ufffd' : code;
    }
    return encodeUtf8(text);
}

std::string describe(const tcp::endpoint& endpoint) {
    return fmt::format("{}:{}", endpoint.address().to_string(), endpoint.port());
}

}  // namespace

VEXA_COMPONENT(NetSocket);
VEXA_COMPONENT(SocketServer, port);

NetSocket::NetSocket() = default;
NetSocket::~NetSocket() = default;

void NetSocket::AsyncConnect(const std::string& ip, int port, const Report& report, Receive receive) {
    if (channel_ && channel_->connected()) return report(false, SocketError::ConnectError, "重复连接");
    // Replacing the old channel joins its thread, so `receive_` can then be changed without a
    // callback reading it.
    channel_ = std::make_unique<Channel>();
    receive_ = std::move(receive);
    const Channel::Outcome outcome = channel_->connect(ip, port);
    if (!outcome) return report(false, SocketError::TimeOut, "连接超时");
    *outcome ? report(false, SocketError::ConnectUnSucessUnKnow, "连接失败")
             : report(true, SocketError::ConnectSucess, "连接成功");
}

void NetSocket::AsyncSend(std::string bytes, const Report& report) {
    if (!channel_) return report(false, SocketError::SendUnSucessUnKnow, "套接字为空");
    if (!channel_->connected()) return report(false, SocketError::SendUnSucessUnKnow, "连接断开");
    const Channel::Outcome outcome = channel_->write(std::move(bytes));
    if (!outcome) return report(false, SocketError::TimeOut, "连接超时");
    *outcome ? report(false, SocketError::SendUnSucessUnKnow, outcome->message())
             : report(true, SocketError::SendSucess, "发送完成");
}

void NetSocket::AsyncDisconnect(const Report& report) {
    if (!channel_) return report(false, SocketError::DisConnectUnknow, "套接字为空");
    if (!channel_->connected()) return report(false, SocketError::DisConnectUnknow, "断开连接");
    // Waits for the thread to end, so `receive_` gets no further call from this connection once
    // the report is made.
    channel_.reset();
    report(true, SocketError::DisConnectSucess, "断开连接");
}

void NetSocket::AsyncRecive() {
    constexpr std::size_t headerLength = 6;
    if (!channel_ || !channel_->connected()) return;
    SocketBuffer buffer(headerLength,
                        [this](std::string_view message) { receive_(true, SocketError::Sucess, "", message); });
    // The lambda owns a copy of the buffer, which keeps a partial message from one chunk to the
    // next.
    channel_->read(
        clientChunk, [buffer](std::string_view chunk) mutable { return buffer.receive(chunk); },
        [this](std::error_code) { receive_(false, SocketError::RecvUnSucessUnKnow, "连接断开", ""); });
}

BufferConnection::BufferConnection(const std::string& address, int port) : channel_(std::make_unique<Channel>()) {
    log::info("starting connection...");
    const std::error_code error = channel_->connect(address, port).value_or(std::make_error_code(std::errc::timed_out));
    if (error) {
        log::error("{}", error.message());
        return;
    }
    log::info("on connected");
    SocketBuffer buffer(
        4, [](std::string_view message) { log::info("the finally message is : {}", message.substr(4)); },
        std::endian::big);
    channel_->read(
        clientChunk, [buffer](std::string_view chunk) mutable { return buffer.receive(chunk); },
        [](std::error_code ended) { log::error("{}", ended.message()); });
}

BufferConnection::~BufferConnection() = default;

void BufferConnection::send(std::string_view text) {
    std::string frame;
    // Writes the length from its top byte down: 300 becomes 00 00 01 2C.
    for (int shift = 24; shift >= 0; shift -= 8) frame += char(text.size() >> shift);
    frame += text;
    log::info("data send finished, data size:{}", frame.size());
    const std::error_code error = channel_->write(frame).value_or(std::make_error_code(std::errc::timed_out));
    error ? log::error("{}", error.message()) : log::info("send data finished endpoint: {}", frame.size());
}

SocketServer::SocketServer() = default;
SocketServer::~SocketServer() = default;

void SocketServer::onStart() {
    const auto logText = [](std::string_view chunk) {
        log::info("接收数据：{}.数据长度:[{}byte]", fromUtf16(chunk), chunk.size());
        return true;
    };
    const auto logEnd = [](std::error_code error) {
        error == asio::error::eof ? log::info("客户端连接断开......") : log::error("客户端异常：{}", error.message());
    };
    channel_ = std::make_unique<Channel>();
    log::info("Socket服务器监听启动......");
    port = channel_->acceptOne(port, [=, &channel = *channel_](const tcp::socket& client) {
        // The overloads that take an error code do not throw if the client has already gone.
        std::error_code gone;
        log::info("客户端已连接！local:{}<---Client:{}", describe(client.local_endpoint(gone)),
                  describe(client.remote_endpoint(gone)));
        channel.read(listenerChunk, logText, logEnd);
    });
}

}  // namespace vexa::legacy
