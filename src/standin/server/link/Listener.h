// The server's TCP side and its one thread: accepts links, hands their frames to the service and writes what it wants
// sent. No link can make another wait; one that does not read its replies is dropped.
#pragma once

#include <functional>
#include <memory>

namespace vexa {
struct ServerSettings;
}

namespace vexa::server {

class Service;

class Listener {
public:
    /// Throws a FatalError if it cannot listen.
    Listener(const ServerSettings& settings, Service& service);
    ~Listener();

    int port() const;
    /// Runs `work` on the server's thread. What it throws is thrown here.
    void runAndWait(const std::function<void()>& work);

private:
    class Loop;
    std::unique_ptr<Loop> loop_;
};

}  // namespace vexa::server
