// The link against a server that takes its time to accept.
#include <gmock/gmock.h>

#include <future>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

#include "net/link/Link.h"

namespace vexa {
namespace {

using asio::ip::tcp;

/// Its backlog is full, so a connect hangs until the connection ahead of it is accepted.
class SlowServer : public testing::Test {
protected:
    SlowServer() {
        acceptor.open(tcp::v4());
        acceptor.bind({asio::ip::address_v4::loopback(), 0});
        acceptor.listen(0);
        ahead.connect(acceptor.local_endpoint());
    }
    int port() const { return acceptor.local_endpoint().port(); }

    asio::io_context io;
    tcp::acceptor acceptor{io};
    tcp::socket ahead{io};
};

TEST_F(SlowServer, TheFirstKeepAliveWaitsForTheConnect) {
    std::promise<bool> sent;
    std::future<bool> wasSent = sent.get_future();
    Link link({.keepAliveLead = 0, .keepAliveRest = 3'600'000});
    link.connect("127.0.0.1", port(), {[] {}, [] {}, [&] { sent.set_value(link.send("alive")); }});
    EXPECT_FALSE(link.waitForMessage(50));
    EXPECT_TRUE(link.connecting());
    acceptor.accept();
    EXPECT_TRUE(wasSent.get());
}

}  // namespace
}  // namespace vexa
