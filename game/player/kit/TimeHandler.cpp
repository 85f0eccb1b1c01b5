/*
 * Keeps a time scale in current and applies it to the engine. Change and Increase store a new
 * value and apply it at once, while Pause sets the engine to 0 and leaves current alone, which is
 * what lets Unpause restore the earlier scale.
 */
#include "game/player/kit/TimeHandler.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace Vellorin::Skelvane {

ENGINE_REGISTER(TimeHandler, "Vellorin.Skelvane.TimeHandler") {
    r.Field("increment", &TimeHandler::increment);
    r.Field("paused", &TimeHandler::paused);
    r.Field("current", &TimeHandler::current);
    r.Handler("Scale", &TimeHandler::Scale);
    r.Handler("Change", &TimeHandler::Change);
    r.Handler("Increase", &TimeHandler::Increase);
    r.Handler("Pause", &TimeHandler::Pause);
    r.Handler("Unpause", &TimeHandler::Unpause);
    r.Handler("Toggle", &TimeHandler::Toggle);
    r.Handler("OnIncrease", &TimeHandler::OnIncrease);
    r.Handler("OnDecrease", &TimeHandler::OnDecrease);
    r.Handler("OnToggle", &TimeHandler::OnToggle);
}

namespace {
float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
}  // namespace

void TimeHandler::Scale() {
    engine::Time::SetTimeScale(current);
}

// Stores the value without the clamp that Increase has. After Change(2), a step of -0.1 gives 1.9,
// which the clamp then brings to 1.
void TimeHandler::Change(float value) {
    current = value;
    engine::Time::SetTimeScale(value);
}

// The result is held between 0 and 1: from 0.95 a step of 0.1 ends at 1, not 1.05.
void TimeHandler::Increase(float value) {
    current = Clamp01(current + value);
    engine::Time::SetTimeScale(current);
}

void TimeHandler::Pause() {
    paused = true;
    engine::Time::SetTimeScale(0);
}

void TimeHandler::Unpause() {
    paused = false;
    engine::Time::SetTimeScale(current);
}

void TimeHandler::Toggle() {
    if (paused)
        Unpause();
    else
        Pause();
}

void TimeHandler::OnIncrease(const engine::InputActionContext* context) {
    if (!context || !context->performed()) return;
    Increase(increment);
}

void TimeHandler::OnDecrease(const engine::InputActionContext* context) {
    if (!context || !context->performed()) return;
    // A decrease is a negative increase, so it shares the same clamp and stops at 0.
    Increase(-increment);
}

void TimeHandler::OnToggle(const engine::InputActionContext* context) {
    if (!context || !context->performed()) return;
    Toggle();
}

}  // namespace Vellorin::Skelvane
