/*
 * Forwards a component's routine calls to the shared RoutineScheduler, with the component as
 * owner, so that its routines can be stopped together, at the latest in its destructor.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/Lifecycle.h"
#include "engine/core/RoutineScheduler.h"

namespace engine {

ENGINE_REGISTER(Behaviour, "Behaviour") {}

Behaviour::~Behaviour() { detail::RoutineScheduler::Get().StopOwner(this); }

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    // The component's own enabled switch is not checked here. A refused start returns an empty
    // handle, which StopRoutine ignores.
    if (!gameObject() || !gameObject()->activeInHierarchy()) {
        Debug::LogError("Routine could not be started on {}: its object is inactive", DebugPath());
        return {};
    }
    return detail::RoutineScheduler::Get().Start(this, std::move(routine));
}

void Behaviour::StopRoutine(RoutineHandle handle) {
    if (handle) detail::RoutineScheduler::Get().Stop(handle.id);
}

void Behaviour::StopAllRoutines() { detail::RoutineScheduler::Get().StopOwner(this); }

}  // namespace engine
