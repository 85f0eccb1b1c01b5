/*
 * Runs coroutines for their owners, one step at a time. Start takes the coroutine out of its
 * Routine and runs it at once up to its first wait; each co_await records what it waits for in the
 * RoutineState, and Tick or TickEndOfFrame resumes it when Ready agrees. A routine ends by
 * returning, throwing, being stopped or losing its owner, and Finish then destroys its frame.
 * While a step or pass is under way, ticking_ is above zero and finished states stay in the list,
 * so references and indices into it hold.
 */
#include "engine/core/Routine.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = nullptr;
    }
    return *this;
}

// Frees a coroutine that was never handed over; after Release the handle is null and the scheduler
// owns the frame.
Routine::~Routine() {
    if (handle_) handle_.destroy();
}

namespace detail {

void SetWait(RoutineState* s, WaitKind kind, double seconds) {
    s->wait = kind;
    // Ready compares this with the current frame, so a 0 s wait made in frame 7 resumes in frame 8
    // at the earliest.
    s->frame = Time::frameCount();
    if (kind == WaitKind::GameTime) s->until = Time::time() + seconds;
    if (kind == WaitKind::RealTime) s->until = Time::unscaledTime() + seconds;
}

void SetWaitCondition(RoutineState* s, WaitKind kind, std::function<bool()> condition) {
    s->wait = kind;
    s->frame = Time::frameCount();
    s->condition = std::move(condition);
}

// The child runs up to its first wait inside Start. If it finishes there, or is empty, the result
// is true and the parent carries on without suspending.
bool StartChildRoutine(RoutineState* parent, Routine child) {
    RoutineHandle h = RoutineScheduler::Get().Start(parent->owner, std::move(child));
    return SetWaitRoutine(parent, h);
}

bool SetWaitRoutine(RoutineState* s, RoutineHandle handle) {
    // An id no longer in the list counts as finished, so waiting on an old handle does not block.
    if (!handle || !RoutineScheduler::Get().IsRunning(handle.id)) return true;
    s->wait = WaitKind::Routine;
    s->frame = Time::frameCount();
    s->waitRoutine = handle.id;
    return false;
}

void SetWaitAsync(RoutineState* s, std::shared_ptr<AsyncOperation> op) {
    s->wait = WaitKind::Async;
    s->frame = Time::frameCount();
    s->op = std::move(op);
}

RoutineScheduler& RoutineScheduler::Get() {
    // Never deleted, so it stays usable while other statics are destroyed at exit.
    static RoutineScheduler* scheduler = new RoutineScheduler;
    return *scheduler;
}

RoutineHandle RoutineScheduler::Start(Behaviour* owner, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return {};
    auto state = std::make_unique<RoutineState>();
    state->id = nextId_++;
    state->handle = h;
    state->owner = owner;
    state->ownerRef = owner;
    // Must be set before the first resume, because await_transform writes each wait through this
    // pointer.
    h.promise().state = state.get();
    RoutineState& s = *state;
    routines_.push_back(std::move(state));
    // Copied first, because a routine that ends in its first step may have its state freed before
    // Resume returns.
    uint64_t id = s.id;
    Resume(s);
    return {id};
}

RoutineState* RoutineScheduler::FindState(uint64_t id) const {
    for (const auto& r : routines_)
        if (r->id == id) return r.get();
    return nullptr;
}

bool RoutineScheduler::IsRunning(uint64_t id) const {
    const RoutineState* s = FindState(id);
    return s && !s->finished;
}

// Runs one step and deals with its outcome. The old wait is cleared first because the step's next
// co_await writes the new one. Finish may free the state, so nothing touches s after it.
void RoutineScheduler::Resume(RoutineState& s) {
    s.wait = WaitKind::None;
    s.condition = nullptr;
    s.op.reset();
    s.running = true;
    // A counter rather than a flag, since a step may start another routine and so nest a Resume
    // inside this one.
    ++ticking_;
    s.handle.resume();
    --ticking_;
    s.running = false;
    if (s.finished) {
        // Stopped from inside its own step.
        Finish(s);
        return;
    }
    auto& promise = s.handle.promise();
    if (promise.error) {
        try {
            // Rethrown only to read its message for the log; the error ends this routine and does
            // not reach the frame loop.
            std::rethrow_exception(promise.error);
        } catch (const std::exception& e) {
            Debug::LogError("A routine of {} failed: {}", s.ownerRef ? s.owner->DebugPath() : std::string("?"), e.what());
        } catch (...) {
            Debug::LogError("A routine of {} failed with an unknown exception",
                            s.ownerRef ? s.owner->DebugPath() : std::string("?"));
        }
        Finish(s);
        return;
    }
    if (s.handle.done()) Finish(s);
}

void RoutineScheduler::Finish(RoutineState& s) {
    s.finished = true;
    // A coroutine cannot be destroyed while it executes. The finished mark makes Resume call
    // Finish again after the step returns.
    if (s.running) return;  // destroyed once its step returns
    if (s.handle) {
        s.handle.destroy();
        s.handle = nullptr;
    }
    s.owner = nullptr;
    s.condition = nullptr;
    s.op.reset();
    if (ticking_ == 0) Compact();
}

void RoutineScheduler::Stop(uint64_t id) {
    if (RoutineState* s = FindState(id); s && !s->finished) Finish(*s);
}

void RoutineScheduler::StopOwner(const Behaviour* owner) {
    // Keeps Finish from compacting the list while this loop walks it by index.
    ++ticking_;
    for (size_t i = 0; i < routines_.size(); ++i) {
        RoutineState& s = *routines_[i];
        if (s.owner == owner && !s.finished) Finish(s);
    }
    --ticking_;
    Compact();
}

// Decides whether a wait is over. End-of-frame waits may end in the frame that made them; the
// others need a later frame and are considered only by Tick.
bool RoutineScheduler::Ready(RoutineState& s, bool endOfFrame) const {
    if (s.finished || s.running) return false;
    int64_t frame = Time::frameCount();
    switch (s.wait) {
        case WaitKind::EndOfFrame: return endOfFrame && frame >= s.frame;
        case WaitKind::None: return false;
        default: break;
    }
    if (endOfFrame || frame <= s.frame) return false;
    switch (s.wait) {
        case WaitKind::GameTime: return Time::time() >= s.until;
        case WaitKind::RealTime: return Time::unscaledTime() >= s.until;
        case WaitKind::NextFrame: return true;
        // An empty condition never satisfies Until but ends While at the first check.
        case WaitKind::Until: return s.condition && s.condition();
        case WaitKind::While: return !s.condition || !s.condition();
        // A routine that was stopped or failed also counts as over, so its waiter goes on.
        case WaitKind::Routine: return !IsRunning(s.waitRoutine);
        case WaitKind::Async: return !s.op || s.op->isDone();
        default: return false;
    }
}

void RoutineScheduler::Tick() {
    ++ticking_;
    // Routines started during this pass are appended past n and left for the next one; Start has
    // already run their first step.
    size_t n = routines_.size();
    for (size_t i = 0; i < n; ++i) {
        RoutineState& s = *routines_[i];
        bool ready = false;
        if (!s.ownerRef && !s.finished) {
            Finish(s);
            continue;
        }
        // Until and While conditions are called inside Ready and may throw; an exception ends only
        // the routine that was waiting.
        try {
            ready = Ready(s, false);
        } catch (const std::exception& e) {
            Debug::LogError("A routine wait condition of {} failed: {}", s.owner->DebugPath(), e.what());
            Finish(s);
            continue;
        }
        if (ready) Resume(s);
    }
    --ticking_;
    Compact();
}

void RoutineScheduler::TickEndOfFrame() {
    ++ticking_;
    size_t n = routines_.size();
    for (size_t i = 0; i < n; ++i) {
        RoutineState& s = *routines_[i];
        // Each routine is visited once a pass, so one that loops on WaitForEndOfFrame takes one
        // step, not endless ones.
        if (Ready(s, true)) Resume(s);
    }
    --ticking_;
    Compact();
}

void RoutineScheduler::Compact() {
    if (ticking_ != 0) return;
    for (auto& r : routines_)
        if (r->finished && r->handle && !r->running) {
            r->handle.destroy();
            r->handle = nullptr;
        }
    std::erase_if(routines_, [](const std::unique_ptr<RoutineState>& r) { return r->finished && !r->running; });
}

// Coroutine handles do not own their frames, so each is destroyed before the list is cleared.
// nextId_ is kept, so old handles cannot match new routines. Must not be called from inside a
// routine's step.
void RoutineScheduler::Reset() {
    for (auto& r : routines_)
        if (r->handle) {
            r->handle.destroy();
            r->handle = nullptr;
        }
    routines_.clear();
}

}  // namespace detail
}  // namespace engine
