#pragma once
// Internal: keeps every running routine and resumes each when its wait is over.

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Behaviour;

namespace detail {

struct RoutineState {
    uint64_t id = 0;
    Routine::Handle handle;
    Behaviour* owner = nullptr;
    Ref<Behaviour> ownerRef;
    WaitKind wait = WaitKind::None;
    double until = 0;
    int64_t frame = 0;
    std::function<bool()> condition;
    uint64_t waitRoutine = 0;
    std::shared_ptr<AsyncOperation> op;
    bool running = false;
    bool finished = false;
};

class RoutineScheduler {
public:
    static RoutineScheduler& Get();

    RoutineHandle Start(Behaviour* owner, Routine routine);
    void Stop(uint64_t id);
    void StopOwner(const Behaviour* owner);
    bool IsRunning(uint64_t id) const;

    // The routine phase: resumes every routine whose wait is over (end-of-frame waits excepted).
    void Tick();
    // The end-of-frame phase: resumes routines waiting for the end of the frame.
    void TickEndOfFrame();
    size_t count() const { return routines_.size(); }
    void Reset();

private:
    bool Ready(RoutineState& s, bool endOfFrame) const;
    void Resume(RoutineState& s);
    void Finish(RoutineState& s);
    void Compact();
    RoutineState* FindState(uint64_t id) const;

    std::vector<std::unique_ptr<RoutineState>> routines_;
    uint64_t nextId_ = 1;
    int ticking_ = 0;
};

}  // namespace detail
}  // namespace engine
