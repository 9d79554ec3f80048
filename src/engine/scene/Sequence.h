// Step sequences: member functions that wait between their steps, run by `Component::start`.
//
//     Sequence Door::CloseLater() {
//         co_await seconds(2);
//         Close();
//     }
//
// Take parameters by value: the caller's variables are gone after the first wait.
#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace vexa {

struct Wait {
    enum class Kind { Seconds, RealSeconds };
    Kind kind = Kind::Seconds;
    float duration = 0;
};

/// In scaled game time, and at least until the next frame.
constexpr Wait seconds(float duration) {
    return {Wait::Kind::Seconds, duration};
}
constexpr Wait realSeconds(float duration) {
    return {Wait::Kind::RealSeconds, duration};
}
/// Also goes on while the time scale is 0.
constexpr Wait nextFrame() {
    return realSeconds(0);
}

class [[nodiscard]] Sequence {
public:
    struct promise_type {
        Wait wait;
        Sequence* inner = nullptr;  // The sequence that this one waits for.
        std::exception_ptr error;

        Sequence get_return_object() { return Sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(Wait next) {
            wait = next;
            return {};
        }
        /// Runs another sequence to its end as part of this one. It must be a named variable, because g++ 12
        /// destroys temporaries inside a co_await expression twice.
        std::suspend_always await_transform(Sequence& next) {
            inner = &next;
            return {};
        }
    };

    Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Sequence& operator=(Sequence&& other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~Sequence() {
        if (handle_) handle_.destroy();
    }

    /// Runs to the next wait and stores it; false once the sequence has ended. Rethrows what the step threw.
    bool advance(Wait& next);

private:
    explicit Sequence(std::coroutine_handle<promise_type> handle) : handle_(handle) {}
    std::coroutine_handle<promise_type> handle_;
};

}  // namespace vexa
