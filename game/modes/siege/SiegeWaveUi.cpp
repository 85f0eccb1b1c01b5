/*
 * Keeps the wave number, countdown text and fill in step with SiegeWavesManager. While enabled,
 * one handler, UpdateUi, serves all five of the manager's events and works out from its current
 * state what to draw. The texts are compared with what was last shown and rewritten only on a
 * difference; the fill is set on each call.
 */
#include "game/modes/siege/SiegeWaveUi.h"

#include <fmt/format.h>

#include <cmath>

#include "game/core/StaticFunctions.h"

ENGINE_REGISTER(SiegeWaveUi, "SiegeWaveUi") {
    r.Field("waveCountdownText", &SiegeWaveUi::waveCountdownText);
    r.Field("waveNumberText", &SiegeWaveUi::waveNumberText);
    r.Field("waveCountdownImage", &SiegeWaveUi::waveCountdownImage);
    r.Field("waveActiveTimerText", &SiegeWaveUi::waveActiveTimerText);
    r.Handler("UpdateUi", &SiegeWaveUi::UpdateUi);
}

void SiegeWaveUi::OnEnable() {
    _manager = SiegeWavesManager::Instance;
    // Forces both texts to be written on the first update after an enable, whatever the remembered
    // values say.
    _shown = false;
    if (SiegeWavesManager* manager = _manager.get()) Listen(*manager, true);
    UpdateUi();
}

void SiegeWaveUi::OnDisable() {
    if (SiegeWavesManager* manager = _manager.get()) Listen(*manager, false);
    _manager.reset();
}

// One list serves both directions, so an event added here is also removed on disable.
void SiegeWaveUi::Listen(SiegeWavesManager& manager, bool listen) {
    for (engine::Event<>* event :
         {&manager.OnCountdownStartedEvent, &manager.OnCountdownUpdatedEvent,
          &manager.OnCountdownFinishedEvent, &manager.OnWaveFinishedEvent, &manager.OnWaveStartedEvent}) {
        if (listen)
            event->Add(this, &SiegeWaveUi::UpdateUi);
        else
            event->Remove(this, &SiegeWaveUi::UpdateUi);
    }
}

void SiegeWaveUi::UpdateUi() {
    SiegeWavesManager* manager = _manager.get();
    if (!manager) return;
    const int wave = manager->GetCurrentWaveIndex();
    const bool active = manager->GetWaveActive();
    const float left = manager->GetTimeUntilNextWave();
    // Whole seconds towards zero, as the timer text shows them.
    const float seconds = std::trunc(left);

    if (engine::Text* number = waveNumberText.get(); number && (!_shown || wave != _shownWave))
        number->SetText(fmt::format("Wave {}", wave));
    // Seconds count only outside a wave: going from 9.8 to 9.2 left keeps the text, as both
    // truncate to 9, while 8.9 rewrites it. A last step to -0.3 truncates to negative zero, which
    // compares equal to 0.
    if (engine::Text* countdown = waveCountdownText.get();
        countdown && (!_shown || active != _shownActive || (!active && seconds != _shownSeconds)))
        countdown->SetText(active ? waveActiveTimerText
                                  : StaticFunctions::SecondsToMinutesSecondsTimerView(left));
    // The manager's share is 0 for a countdown of no length, where time left / length has no value.
    if (engine::UIImage* fill = waveCountdownImage.get())
        fill->SetFillAmount(manager->GetPercentOfTimeLeftUntilNextWave());

    // Remembered only after the comparisons above; stored earlier, they would find no difference
    // and the texts would stay as they were.
    _shownWave = wave;
    _shownActive = active;
    _shownSeconds = seconds;
    _shown = true;
}
