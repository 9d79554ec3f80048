// HTTP calls, each on a thread of its own so that no frame waits for one. Only http and https are spoken, and
// certificates are verified.
#pragma once

#include <memory>
#include <string>

namespace vexa {

/// Destroying a call that is still running cancels it.
class HttpCall {
public:
    struct State;
    explicit HttpCall(std::unique_ptr<State> state);
    HttpCall(HttpCall&&) noexcept;
    ~HttpCall();

    bool done() const;
    /// 0 to 1.
    float progress() const;
    /// Once done: why it failed, a status other than 2xx included; empty after a success.
    const std::string& error() const;
    /// Once done; empty after a failure.
    const std::string& body() const;

    /// Blocks until every call of the process is done, for tests whose game clock outruns the real one.
    static void waitForAll();

private:
    std::unique_ptr<State> state_;
};

class HttpHelper {
public:
    static HttpCall Get(const std::string& url);
    /// Posts JSON, and gives up after 3 s of silence.
    static HttpCall Request(const std::string& data, const std::string& url);
};

}  // namespace vexa
