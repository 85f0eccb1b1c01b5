/*
 * Shows the score by polling a timer and by reacting to kills; both end in CheckCount.
 */
#include "game/screens/ScoreIndicator.h"

#include "engine/core/Time.h"
#include "game/modes/progression/ScoreCounter.h"

ENGINE_REGISTER(ScoreIndicator, "ScoreIndicator") {
    r.Field("_updateDelaySec", &ScoreIndicator::_updateDelaySec);
    r.Field("_countText", &ScoreIndicator::_countText);
    r.Handler("HandleNextbotKilledEvent", &ScoreIndicator::HandleNextbotKilledEvent);
}

namespace {
// Shorter than the default one-second poll, so a roll can finish before the next check.
constexpr float kRollSeconds = 0.5f;
}  // namespace

void ScoreIndicator::Start() {
    _delayTimer = _updateDelaySec;
    CheckCount();
}

void ScoreIndicator::Update() {
    _delayTimer -= engine::Time::deltaTime();
    if (_delayTimer > 0) return;
    // Restarts from the full delay, so any overshoot of the frame is dropped.
    _delayTimer = _updateDelaySec;
    CheckCount();
}

void ScoreIndicator::HandleNextbotKilledEvent(engine::Object*) {
    CheckCount();
}

void ScoreIndicator::CheckCount() {
    // Without a score counter the text keeps its last value.
    if (!ScoreCounter::Instance) return;
    _count.RollTo(_countText.get(), ScoreCounter::Instance->Score(), kRollSeconds);
}
