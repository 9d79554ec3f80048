// The server's HTTP side: the parameter service, the address echo, and files such as an update. Safe on any thread.
#pragma once

#include <memory>
#include <string>

namespace vexa {
struct ServerSettings;
}

namespace vexa::server {

class HttpService {
public:
    /// Throws a FatalError if it cannot listen.
    explicit HttpService(const ServerSettings& settings);
    ~HttpService();

    int port() const;
    void setEventOn(bool on);
    /// Returns the file's URL.
    std::string serveFile(const std::string& path, std::string bytes);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace vexa::server
