// Where the game finds its server and how it talks to it. The program sets these before the main scene loads.
#pragma once

#include <string>

#include "net/protocol/PasswordHelper.h"

namespace vexa {

struct LinkSettings {
    static constexpr int testServerPort = 8888;

    std::string host;
    int port = 10001;
    /// Of the parameter service, on the same host.
    int httpPort = 10300;
    /// Used instead of `host` in the editor on the channel "test", if it is set.
    std::string testServer;
    /// A URL that answers with the caller's public address; empty for none.
    std::string addressEcho;
    CipherSettings cipher;
    std::string appVersion = "1.0.0";
    std::string deviceId;
    /// In real milliseconds: before each keep-alive, and after it.
    int keepAliveLead = 200, keepAliveRest = 30000;

    /// Of a path on the server's HTTP port.
    std::string httpUrl(const std::string& path) const {
        const bool isIpv6 = host.find(':') != std::string::npos;
        return "http://" + (isIpv6 ? "[" + host + "]" : host) + ":" + std::to_string(httpPort) + path;
    }

    static LinkSettings& current() {
        static LinkSettings settings;
        return settings;
    }
};

}  // namespace vexa
