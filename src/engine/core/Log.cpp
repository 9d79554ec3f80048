/*
 * Passes each line to one shared spdlog logger and then to the registered listeners, all under one
 * mutex. The state is built on first use with a terminal sink at warning level, so lines written
 * before `open` have somewhere to go. `open` swaps the sinks and lowers the level to debug; the
 * level does not filter what listeners hear.
 */
#include "engine/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <mutex>
#include <vector>

#include "engine/core/Error.h"

namespace vexa::log {
namespace {

constexpr std::size_t maxFileBytes = 8 << 20;

struct State {
    State() {
        logger.sinks().push_back(std::make_shared<spdlog::sinks::stderr_sink_st>());
        logger.set_level(spdlog::level::warn);
        logger.flush_on(spdlog::level::debug);
    }

    // Guards the `_st` sinks too, which take no lock. Recursive, so that a listener may itself
    // log; it must not create or destroy a Listener, since `write` is walking the list.
    std::recursive_mutex mutex;
    spdlog::logger logger{""};
    std::vector<const Listener*> listeners;
};

State& state() {
    static State instance;
    return instance;
}

}  // namespace

void open(const std::string& file, bool verbose) {
    std::vector<spdlog::sink_ptr> sinks;
    if (verbose) sinks.push_back(std::make_shared<spdlog::sinks::stderr_sink_st>());
    // Built before the state is touched: if the file cannot be opened, the old sinks stay.
    try {
        if (!file.empty())
            sinks.push_back(std::make_shared<spdlog::sinks::rotating_file_sink_st>(file, maxFileBytes, 1));
    } catch (const spdlog::spdlog_ex& error) {
        throw FatalError(fmt::format("cannot open the log: {}", error.what()));
    }
    const std::lock_guard lock(state().mutex);
    state().logger.sinks() = std::move(sinks);
    state().logger.set_level(spdlog::level::debug);
}

void write(Level level, std::string_view text) {
    // Indexed by Level, so the order must match: Warning is 2 and picks warn.
    constexpr spdlog::level::level_enum levels[] = {spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                                    spdlog::level::err};
    const std::lock_guard lock(state().mutex);
    state().logger.log(levels[int(level)], spdlog::string_view_t(text.data(), text.size()));
    for (const Listener* listener : state().listeners) listener->hear(level, text);
}

Listener::Listener(std::function<void(Level, std::string_view)> callback) : hear(std::move(callback)) {
    const std::lock_guard lock(state().mutex);
    state().listeners.push_back(this);
}

Listener::~Listener() {
    const std::lock_guard lock(state().mutex);
    std::erase(state().listeners, this);
}

}  // namespace vexa::log
