// A loopback proxy between the game and the server that delays, splits and drops the link. It has no thread: `pump`
// moves the bytes between two frames and waits until they have been taken, so a seed always gives the same run.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Random.h"
#include "engine/scene/Component.h"
#include "net/protocol/Forward.h"
#include "net/protocol/PackageExample.h"

namespace vexa {

class Link;
class NetManager;
class TestClient;

class RoughLink {
public:
    RoughLink(int serverPort, std::uint64_t seed);
    ~RoughLink();
    RoughLink(const RoughLink&) = delete;
    RoughLink& operator=(const RoughLink&) = delete;

    /// Off, everything passes at once and whole.
    bool rough = false;
    /// If set, it may change each message on its way to the game.
    std::function<void(pb::NotifyProtocol&)> tamper;

    /// For the game to connect to.
    int port() const { return port_; }
    /// Call it before every frame.
    void pump();
    /// Call it when the server may have sent something unasked.
    void expectNews() { news_ = true; }
    void drop();
    bool isUp() const { return server_ != nullptr; }

private:
    void accept();
    void hangUp();
    void readRequests();
    void askServer();
    void writeReplies(const Link& link);
    bool stalled(int& framesLeft);

    Random random_;
    int serverPort_, listener_, port_ = 0, socket_ = -1;
    Ref<NetManager> game_;
    std::unique_ptr<TestClient> server_;
    PackageExample frames_;
    std::string requests_, replies_;
    std::size_t read_ = 0, written_ = 0;
    int keepAlives_ = 0, requestStall_ = 0, replyStall_ = 0;
    bool news_ = false;
};

}  // namespace vexa
