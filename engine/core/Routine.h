#pragma once
// Routines: C++20 coroutines owned by a Behaviour and resumed by the frame loop.
//
//   Routine Blinker::Blink() {
//       while (true) {
//           co_await WaitForSeconds{0.5f};   // game time: stops while the time scale is 0
//           Toggle();
//       }
//   }
//   StartRoutine(Blink());
//
// Waits: WaitForSeconds (game time), WaitForSecondsRealtime, NextFrame, WaitForEndOfFrame, WaitUntil,
// WaitWhile, another routine (co_await SubRoutine() runs it as a child and waits for it; co_await a
// RoutineHandle waits for one already started), and any AsyncOperation. Every wait but end-of-frame
// resumes in a later frame, a 0 s wait included.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/AsyncOperation.h"

namespace engine {

struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(RoutineHandle a, RoutineHandle b) { return a.id == b.id; }
};

struct WaitForSeconds {
    float seconds;
};
struct WaitForSecondsRealtime {
    float seconds;
};
struct WaitForNextFrame {};
inline constexpr WaitForNextFrame NextFrame{};
struct WaitForEndOfFrame {};
struct WaitUntil {
    std::function<bool()> condition;
};
struct WaitWhile {
    std::function<bool()> condition;
};

class Routine;

namespace detail {
struct RoutineState;
enum class WaitKind { None, GameTime, RealTime, NextFrame, EndOfFrame, Until, While, Routine, Async };
void SetWait(RoutineState* s, WaitKind kind, double seconds = 0);
void SetWaitCondition(RoutineState* s, WaitKind kind, std::function<bool()> condition);
// Starts `child` under the same owner; true when it already finished (no wait needed).
bool StartChildRoutine(RoutineState* parent, Routine child);
// Waits for a running routine; true when it is not running (no wait needed).
bool SetWaitRoutine(RoutineState* s, RoutineHandle handle);
void SetWaitAsync(RoutineState* s, std::shared_ptr<AsyncOperation> op);

struct Awaiter {
    bool ready = false;
    bool await_ready() const noexcept { return ready; }
    void await_suspend(std::coroutine_handle<>) const noexcept {}
    void await_resume() const noexcept {}
};
}  // namespace detail

class Routine {
public:
    struct promise_type {
        detail::RoutineState* state = nullptr;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        detail::Awaiter await_transform(WaitForSeconds w) {
            detail::SetWait(state, detail::WaitKind::GameTime, w.seconds);
            return {};
        }
        detail::Awaiter await_transform(WaitForSecondsRealtime w) {
            detail::SetWait(state, detail::WaitKind::RealTime, w.seconds);
            return {};
        }
        detail::Awaiter await_transform(WaitForNextFrame) {
            detail::SetWait(state, detail::WaitKind::NextFrame);
            return {};
        }
        detail::Awaiter await_transform(WaitForEndOfFrame) {
            detail::SetWait(state, detail::WaitKind::EndOfFrame);
            return {};
        }
        detail::Awaiter await_transform(WaitUntil w) {
            detail::SetWaitCondition(state, detail::WaitKind::Until, std::move(w.condition));
            return {};
        }
        detail::Awaiter await_transform(WaitWhile w) {
            detail::SetWaitCondition(state, detail::WaitKind::While, std::move(w.condition));
            return {};
        }
        detail::Awaiter await_transform(Routine child);
        detail::Awaiter await_transform(RoutineHandle h) { return {detail::SetWaitRoutine(state, h)}; }
        template <class Op, class = std::enable_if_t<std::is_base_of_v<AsyncOperation, Op>>>
        detail::Awaiter await_transform(std::shared_ptr<Op> op) {
            if (!op || op->isDone()) return {true};
            detail::SetWaitAsync(state, std::move(op));
            return {};
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();

    // Hands the coroutine to the scheduler.
    Handle Release() {
        Handle h = handle_;
        handle_ = nullptr;
        return h;
    }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

inline detail::Awaiter Routine::promise_type::await_transform(Routine child) {
    return {detail::StartChildRoutine(state, std::move(child))};
}

}  // namespace engine
