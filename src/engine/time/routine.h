#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace chirpo {

/// Something that a routine waits for. Every wait but `EndOfFrame` and `NextPhysicsStep` lasts until the next frame at
/// least.
struct Pause {
    enum Kind { Scaled, Unscaled, FrameEnd, PhysicsStep } kind;
    float seconds;

    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<> routine) const;
    void await_resume() const {}
};

inline Pause Wait(float seconds) { return {Pause::Scaled, seconds}; }
inline Pause NextFrame() { return {Pause::Unscaled, 0}; }
/// After the frame has been drawn.
inline Pause EndOfFrame() { return {Pause::FrameEnd, 0}; }
inline Pause NextPhysicsStep() { return {Pause::PhysicsStep, 0}; }

/// Names a running routine, for `Component::StopRoutine`. Zero names none.
using RoutineId = int64_t;

/// Steps spread over frames, started with `Component::Run`. One routine may `co_await` another.
///
///     Routine Door::OpenLater(float seconds) {
///         co_await Wait(seconds);
///         while (IsBlocked()) co_await NextFrame();
///         Open();
///     }
///
/// Take parameters by value and never make a capturing lambda a routine. g++ 12 frees temporaries inside `co_await`
/// twice, so name a braced argument or a lambda that owns something on the line before.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;

        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> done) noexcept {
                return done.promise().caller;
            }
        };

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    std::coroutine_handle<> Handle() const { return handle_; }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) {
        handle_.promise().caller = caller;
        return handle_;
    }
    /// Throws what the finished routine threw.
    void await_resume() const {
        if (handle_.promise().failure) std::rethrow_exception(handle_.promise().failure);
    }

private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : handle_(handle) {}

    std::coroutine_handle<promise_type> handle_;
};

} // namespace chirpo
