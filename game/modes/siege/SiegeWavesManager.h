#pragma once
// The siege's rhythm: a countdown, then a wave whose enemies come one by one, and when every one of them
// is created and dead, the next countdown; for as long as the scene runs. The last wave of the list
// repeats for ever.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/modes/siege/SiegeEnemySpawner.h"
#include "game/modes/siege/SiegeWavesConfig.h"

class SiegeWavesManager : public engine::Behaviour {
    ENGINE_CLASS(SiegeWavesManager, engine::Behaviour)

  public:
    static engine::Ref<SiegeWavesManager> Instance;

    engine::Event<> OnCountdownStartedEvent;
    engine::Event<> OnCountdownUpdatedEvent;
    engine::Event<> OnCountdownFinishedEvent;
    engine::Event<> OnWaveStartedEvent;
    engine::Event<> OnWaveFinishedEvent;

    // Content.
    engine::Ref<SiegeEnemySpawner> enemySpawner;
    int currentWaveIndex = 0;
    engine::Ref<SiegeWavesConfig> siegeWavesConfig;

    int GetCurrentWaveIndex() const { return currentWaveIndex; }
    float GetTimeUntilNextWave() const { return _timeUntilNextWave; }
    float GetTimeBetweenWaves() const {
        return siegeWavesConfig ? siegeWavesConfig->GetTimeBetweenWaves() : 0;
    }
    // The share of the countdown still to run, from 1 down to 0.
    float GetPercentOfTimeLeftUntilNextWave() const;
    bool GetWaveActive() const { return _waveActive; }

    void StartWave();
    void FinishWave();
    void StartNextWaveCountdown();

  protected:
    void Awake() override;
    void Start() override;

  private:
    engine::Routine Countdown();
    const SiegeWaveData* WaveData(int index) const;

    float _timeUntilNextWave = 0;
    bool _waveActive = false;
    int64_t _waveStartFrame = -1;
};
