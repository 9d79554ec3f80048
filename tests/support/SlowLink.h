// A loopback relay between one game and the server that holds every chunk for a span of real time, each way. It has
// a thread of its own, as a network has, so a game's frames, which wait for its replies, wait out the delay too.
#pragma once

#include <chrono>
#include <thread>

namespace vexa {

class SlowLink {
public:
    SlowLink(int serverPort, std::chrono::milliseconds delay);
    ~SlowLink();
    SlowLink(const SlowLink&) = delete;
    SlowLink& operator=(const SlowLink&) = delete;

    /// For the game to connect to, once.
    int port() const { return port_; }

private:
    void relay(int serverPort, std::chrono::milliseconds delay) const;

    int listener_ = -1, port_ = 0;
    /// Written to when the relay is to stop.
    int stop_[2] = {-1, -1};
    std::thread thread_;
};

}  // namespace vexa
