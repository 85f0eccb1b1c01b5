/*
 * Keeps a fractional score that Update raises with time and the kill handlers raise by fixed
 * amounts. Start turns the time gain on unless the game-over handler ran first. Score converts the
 * total to a whole number for readers without changing it.
 */
#include "game/modes/progression/ScoreCounter.h"

#include <climits>
#include <cmath>

#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"

engine::Ref<ScoreCounter> ScoreCounter::Instance;

ENGINE_ON_TEST_RESET() {
    ScoreCounter::Instance.reset();
}

ENGINE_REGISTER(ScoreCounter, "ScoreCounter") {
    r.Field("_scoreGainPerSec", &ScoreCounter::_scoreGainPerSec);
    r.Field("_scoreGainPerKill", &ScoreCounter::_scoreGainPerKill);
    r.Field("_scoreGainPerHumanKill", &ScoreCounter::_scoreGainPerHumanKill);
    r.Field("_score", &ScoreCounter::_score);
    r.Field("_isActive", &ScoreCounter::_isActive);
    r.Handler("HandleGameOverEvent", &ScoreCounter::HandleGameOverEvent);
    r.Handler("HandleNextbotKilledEvent", &ScoreCounter::HandleNextbotKilledEvent);
    r.Handler("HandleHumanKilledByPlayerEvent", &ScoreCounter::HandleHumanKilledByPlayerEvent);
}

void ScoreCounter::Awake() {
    Instance = this;
}

void ScoreCounter::Start() {
    // A game that ended before this counter's first frame stays ended: time must not count after it.
    _isActive = !_isGameOver;
}

void ScoreCounter::Update() {
    // Scaled by frame time: 5 points per second over a 0.02 second frame add 0.1, kept as a
    // fraction.
    if (_isActive) _score += _scoreGainPerSec * engine::Time::deltaTime();
}

// Rounds up, so 12.1 reads as 13. The NaN test comes first because NaN fails both range
// comparisons and would reach the cast.
int ScoreCounter::Score() const {
    const double rounded = std::ceil(static_cast<double>(_score));
    // Held at the int range (and 0 for a broken value) so the conversion is always defined.
    if (std::isnan(rounded)) return 0;
    if (rounded >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (rounded <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(rounded);
}

void ScoreCounter::HandleGameOverEvent(engine::Object*) {
    // Both flags are needed: _isActive stops the time gain now, _isGameOver keeps a later Start
    // from switching it back on.
    _isGameOver = true;
    _isActive = false;
}

void ScoreCounter::HandleNextbotKilledEvent(engine::Object*) {
    _score += static_cast<float>(_scoreGainPerKill);
}

void ScoreCounter::HandleHumanKilledByPlayerEvent() {
    _score += static_cast<float>(_scoreGainPerHumanKill);
}
