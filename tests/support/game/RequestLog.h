// Notes which requests the game sends, by listening to its log.
#pragma once

#include <cstdio>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace vexa {

class RequestLog {
public:
    /// The ids of the requests sent since the last call, less the keep-alives.
    std::vector<int> take() {
        const std::lock_guard lock(mutex_);
        std::erase(requests_, keepAlive);
        return std::exchange(requests_, {});
    }

    /// Everything logged so far.
    std::string text() {
        const std::lock_guard lock(mutex_);
        return text_;
    }

private:
    static constexpr int keepAlive = 202;

    std::mutex mutex_;
    std::vector<int> requests_;
    std::string text_;
    log::Listener listener_{[this](log::Level, std::string_view line) {
        const std::lock_guard lock(mutex_);
        text_ += line;
        int id = 0;
        if (std::sscanf(std::string(line).c_str(), "{\"protocolId\":%d", &id) == 1 && line.find("Req\":") != line.npos)
            requests_.push_back(id);
    }};
};

}  // namespace vexa
