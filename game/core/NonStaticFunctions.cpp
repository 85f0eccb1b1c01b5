/*
 * Awake publishes the component through `Instance`, which is empty until then; DoAfterTime passes
 * its arguments on to a routine.
 */
#include "game/core/NonStaticFunctions.h"

#include "engine/core/StaticReset.h"

engine::Ref<NonStaticFunctions> NonStaticFunctions::Instance;

ENGINE_REGISTER(NonStaticFunctions, "NonStaticFunctions") {}

ENGINE_ON_TEST_RESET() {
    NonStaticFunctions::Instance.reset();
}

void NonStaticFunctions::Awake() {
    Instance = this;
}

engine::RoutineHandle NonStaticFunctions::DoAfterTime(float time, std::function<void()> doAction) {
    return StartRoutine(DoAfterTimeRoutine(time, std::move(doAction)));
}

// The parameters are taken by value so that the routine keeps its own callback while it waits; a
// reference could dangle by then.
engine::Routine NonStaticFunctions::DoAfterTimeRoutine(float time, std::function<void()> doAction) {
    co_await engine::WaitForSeconds{time};
    if (doAction) doAction();
}
