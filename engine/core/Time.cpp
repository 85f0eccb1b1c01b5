/*
 * Answers the clock questions from the single TimeState. Nothing here advances time; apart from
 * the time scale and the fixed real delta, the values are only read.
 */
#include "engine/core/Time.h"

#include "engine/core/TimeState.h"

namespace engine {

namespace detail {
TimeState& TimeStateRef() {
    static TimeState state;
    return state;
}
}  // namespace detail

using detail::TimeStateRef;

// During a fixed step this and time() switch to the fixed values, so the same gameplay code works
// in either kind of update.
float Time::deltaTime() { return TimeStateRef().inFixedStep ? TimeStateRef().fixedDelta : TimeStateRef().delta; }
float Time::unscaledDeltaTime() { return TimeStateRef().unscaledDelta; }
float Time::fixedDeltaTime() { return TimeStateRef().fixedDelta; }
// Real seconds per fixed step: 0.02 at scale 0.5 gives 0.04. At scale 0 the plain step is returned
// to avoid dividing by zero.
float Time::fixedUnscaledDeltaTime() {
    const auto& s = TimeStateRef();
    return s.timeScale > 0 ? s.fixedDelta / s.timeScale : s.fixedDelta;
}
double Time::time() { return TimeStateRef().inFixedStep ? TimeStateRef().fixedTime : TimeStateRef().time; }
double Time::unscaledTime() { return TimeStateRef().unscaledTime; }
double Time::fixedTime() { return TimeStateRef().fixedTime; }
double Time::realtimeSinceStartup() { return TimeStateRef().unscaledTime; }
float Time::timeScale() { return TimeStateRef().timeScale; }
// Negative scales become 0, so game time cannot run backwards.
void Time::SetTimeScale(float scale) { TimeStateRef().timeScale = scale < 0 ? 0 : scale; }
int64_t Time::frameCount() { return TimeStateRef().frameCount; }
bool Time::inFixedTimeStep() { return TimeStateRef().inFixedStep; }
void Time::SetFixedRealDelta(std::optional<double> seconds) { TimeStateRef().fixedRealDelta = seconds; }
std::optional<double> Time::fixedRealDelta() { return TimeStateRef().fixedRealDelta; }

}  // namespace engine
