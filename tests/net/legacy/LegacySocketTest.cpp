/*
 * Runs the older socket classes over real loopback connections and judges them mainly by what they
 * log. The fixture listens on a free port and gathers the log in one string; a test starts an
 * operation, plays the other end with a plain socket, and waits until the expected text appears.
 * The frame buffer alone is tested without a connection.
 */
#include <gmock/gmock.h>

#include <utility>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/read.hpp>
#include <asio/write.hpp>
#include <condition_variable>

#include "engine/core/Log.h"
#include "net/legacy/LegacyRecords.h"
#include "net/legacy/SocketBuffer.h"
#include "net/legacy/Sockets.h"
#include "support/EngineTest.h"

namespace vexa::legacy {
namespace {

using asio::ip::tcp;
using namespace std::literals;

class LegacySockets : public EngineTest {
protected:
    // The body runs before the members are destroyed, so the scene is replaced while the log text
    // and its mutex still exist.
    ~LegacySockets() override { loadScene(""); }

    // Lines are joined without a separator and searched from the start, so one expected text may
    // span several reports.
    bool logs(std::string_view part) {
        std::unique_lock lock(mutex_);
        return written_.wait_for(lock, 20s, [&] { return text_.find(part) != text_.npos; });
    }
    int peerPort() const { return listener.local_endpoint().port(); }

    asio::io_context io;
    // Port 0 lets the system choose; connects succeed from the backlog, before a test calls
    // accept.
    tcp::acceptor listener{io, {asio::ip::address_v4::loopback(), 0}};
    const NetSocket::Report report = [](bool success, NetSocket::SocketError code, std::string_view text) {
        log::info("{} {} {};", success, int(code), text);
    };

private:
    std::mutex mutex_;
    std::condition_variable written_;
    std::string text_;
    // Declared last, so it is destroyed first and cannot touch a dead mutex or string.
    log::Listener hearing_{[this](log::Level, std::string_view line) {
        const std::lock_guard lock(mutex_);
        text_ += line;
        written_.notify_all();
    }};
};

TEST(SocketBuffer, ReassemblesAtAnySplitAndRefusesMadLengths) {
    // A little-endian length of 2, two further bytes, then the payload "ab"; each message is
    // handed over whole, header included.
    const std::string first = "\2\0\0\0..ab"s, second = "\0\0\0\0::"s, stream = first + second;
    for (std::size_t split = 0; split <= stream.size(); ++split) {
        std::vector<std::string> messages;
        SocketBuffer buffer(6, [&](std::string_view message) { messages.emplace_back(message); });
        EXPECT_TRUE(buffer.receive(stream.substr(0, split)) && buffer.receive(stream.substr(split)));
        EXPECT_THAT(messages, testing::ElementsAre(first, second));
        EXPECT_FALSE(buffer.receive("\xff\xff\xff\xff.."));
        EXPECT_FALSE(buffer.receive("\1\1\1\x7f.."));
    }
}

TEST_F(LegacySockets, TheAsynchronousClientReportsEveryStep) {
    loadScene("Client { +NetSocket }");
    NetSocket& client = find<NetSocket>("Client");
    const auto receive = [](bool, NetSocket::SocketError code, std::string_view text, std::string_view bytes) {
        log::info("got {} {}{};", int(code), text, bytes.empty() ? "" : bytes.substr(6));
    };
    client.AsyncSend("x", report);
    client.AsyncConnect("127.0.0.1", peerPort(), report, receive);
    client.AsyncConnect("127.0.0.1", peerPort(), report, receive);
    client.AsyncSend("x", report);
    EXPECT_TRUE(logs("false 8 套接字为空;true 4 连接成功;false 6 重复连接;true 7 发送完成;"));

    client.AsyncRecive();
    tcp::socket peer = listener.accept();
    // One write holds a good frame and an impossible length: the first is delivered, the second
    // ends the connection, so the disconnect below reports false.
    asio::write(peer, asio::buffer("\2\0\0\0..hi\xff\xff\xff\xff.."s));
    EXPECT_TRUE(logs("got 0 hi;got 9 连接断开;"));
    client.AsyncDisconnect(report);
    EXPECT_TRUE(logs("false 11 断开连接;"));
}

TEST_F(LegacySockets, TheTestClientSpeaksBigEndianFrames) {
    BufferConnection client("127.0.0.1", peerPort());
    client.send("你好");
    tcp::socket peer = listener.accept();
    // Four length bytes, then two characters of three UTF-8 bytes each.
    std::string frame(10, ' ');
    asio::read(peer, asio::buffer(frame));
    EXPECT_EQ(frame, "\0\0\0\6你好"s);
    asio::write(peer, asio::buffer(frame));
    EXPECT_TRUE(logs("the finally message is : 你好"));
}

TEST_F(LegacySockets, TheListenerLogsUtf16Text) {
    loadScene("Listener { +SocketServer { port = 0 } }");
    step();
    tcp::socket client(io);
    client.connect({asio::ip::address_v4::loopback(), asio::ip::port_type(find<SocketServer>("Listener").port)});
    // One single unit and a surrogate pair make three UTF-16 units, which is six bytes.
    asio::write(client, asio::buffer(u"兵😀"s));
    EXPECT_TRUE(logs("接收数据：兵😀.数据长度:[6byte]"));
    client.close();
    EXPECT_TRUE(logs("客户端连接断开......"));
}

}  // namespace
}  // namespace vexa::legacy
