// The log, usable from any thread. Warnings and errors go to the terminal until `log::open` says otherwise.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

namespace vexa::log {

enum class Level { Debug, Info, Warning, Error };

/// Sends every line to `file` (none if empty), and to the terminal too when `verbose`.
void open(const std::string& file, bool verbose);
void write(Level level, std::string_view text);

/// Hears every line written while it lives, on the writer's thread.
class Listener {
public:
    explicit Listener(std::function<void(Level, std::string_view)> callback);
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    const std::function<void(Level, std::string_view)> hear;
};

template <class... Args>
void debug(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void warning(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace vexa::log
