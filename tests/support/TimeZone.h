// Puts the device into a time zone for as long as it lives. It must outlive the game and its threads.
#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace vexa {

class TimeZone {
public:
    static constexpr const char* china = "CST-8";

    explicit TimeZone(const char* zone) {
        if (const char* old = std::getenv("TZ")) before_ = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~TimeZone() {
        before_ ? setenv("TZ", before_->c_str(), 1) : unsetenv("TZ");
        tzset();
    }
    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;

private:
    std::optional<std::string> before_;
};

}  // namespace vexa
