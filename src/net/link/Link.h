// One TCP connection to the game server, served by a thread of its own: it looks the host up, connects, frames what is
// sent, queues what arrives and paces the keep-alives. It is never made a second time. Safe on any thread.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "net/LinkSettings.h"

namespace vexa {

struct LinkTraffic {
    /// In bytes: accepted by `send`, and read with every frame that they complete queued.
    std::size_t sent = 0, received = 0;
    bool down = false;
};

class Link {
public:
    /// Raised on the link's thread.
    struct Events {
        Action connected, disconnected;
        /// First once the connect has succeeded, failed or timed out.
        Action keepAliveDue;
    };

    explicit Link(const LinkSettings& settings);
    ~Link();

    void connect(const std::string& host, int port, Events events);
    /// Sends what it still can, closes the connection and joins the thread. Not from the link's own thread.
    void close();
    /// False, and nothing is sent, unless the link is up.
    bool send(std::string_view payload);
    /// The oldest payload that has arrived.
    std::optional<std::string> take();
    /// Blocks until a payload is queued or the link is down, for at most `limit` milliseconds. True if one is queued.
    bool waitForMessage(int limit);
    bool connecting() const;
    LinkTraffic traffic() const;

private:
    struct Connection;
    std::unique_ptr<Connection> connection_;
};

}  // namespace vexa
