#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace tf {

/// What a routine waits for: `co_await seconds(0.5f)`, `nextFrame()` or `endOfFrame()`.
struct Wait {
    float seconds = 0.0f;
    bool forEndOfFrame = false;
};

/// Waits at least until the next frame.
inline Wait seconds(float duration) {
    return {duration};
}
inline Wait nextFrame() {
    return {};
}
inline Wait endOfFrame() {
    return {0.0f, true};
}

/// A timed sequence, written as a coroutine and started with Component::run. It can also `co_await`
/// another routine. Take parameters by value, and hold what may vanish during a wait as a Ref.
class [[nodiscard]] Routine final {
public:
    struct promise_type;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    /// Runs up to the next wait; false when the routine has ended. Passes on what the routine throws.
    bool resume();
    const Wait& wait() const;

private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : handle_(handle) {}

    std::coroutine_handle<promise_type> handle_;
};

struct Routine::promise_type {
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    std::suspend_always await_transform(Wait next) {
        wait = next;
        return {};
    }
    /// The awaited routine is a temporary in this routine's frame, so it lives for the whole wait.
    std::suspend_always await_transform(Routine&& awaited) {
        inner = &awaited;
        return {};
    }

    Wait wait;
    Routine* inner = nullptr;
    std::exception_ptr failure;
};

} // namespace tf
