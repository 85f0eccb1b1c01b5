/*
 * Runs the siege as a loop of countdown and wave. Start begins the first countdown, which advances
 * the wave index, ticks down by frame time and then calls StartWave. The wave lasts until the
 * spawner reports all enemies killed; FinishWave then begins the next countdown. Each stage raises
 * an event that displays can follow.
 */
#include "game/modes/siege/SiegeWavesManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/log/Debug.h"

engine::Ref<SiegeWavesManager> SiegeWavesManager::Instance;

ENGINE_ON_TEST_RESET() {
    SiegeWavesManager::Instance.reset();
}

ENGINE_REGISTER(SiegeWavesManager, "SiegeWavesManager") {
    r.Field("enemySpawner", &SiegeWavesManager::enemySpawner);
    r.Field("currentWaveIndex", &SiegeWavesManager::currentWaveIndex);
    r.Field("siegeWavesConfig", &SiegeWavesManager::siegeWavesConfig);
    r.Handler("StartWave", &SiegeWavesManager::StartWave);
    r.Handler("FinishWave", &SiegeWavesManager::FinishWave);
    r.Handler("StartNextWaveCountdown", &SiegeWavesManager::StartNextWaveCountdown);
}

void SiegeWavesManager::Awake() {
    Instance = engine::Ref<SiegeWavesManager>(this);
}

void SiegeWavesManager::Start() {
    if (!siegeWavesConfig || !enemySpawner) {
        engine::Debug::LogError("SiegeWavesManager '{}': needs a waves config and an enemy spawner",
                                gameObject()->name());
        // The loop does not begin by itself without both references.
        return;
    }
    StartNextWaveCountdown();
}

float SiegeWavesManager::GetPercentOfTimeLeftUntilNextWave() const {
    const float total = GetTimeBetweenWaves();
    // A share from 1 down to 0 rather than a percentage: 2.5 seconds left of 10 gives 0.25.
    return total > 0 ? _timeUntilNextWave / total : 0;
}

void SiegeWavesManager::StartNextWaveCountdown() {
    StartRoutine(Countdown());
}

engine::Routine SiegeWavesManager::Countdown() {
    if (_waveStartFrame == engine::Time::frameCount()) {
        // A wave that ended in the frame it started (no enemies, no countdown) would start the next one
        // at once, and so on for ever; the next countdown begins on the next frame instead.
        co_await engine::NextFrame;
    }
    // Advanced before the countdown, not at the wave's start, so listeners already read the number
    // of the coming wave while they wait.
    ++currentWaveIndex;
    _timeUntilNextWave = GetTimeBetweenWaves();
    OnCountdownStartedEvent.Invoke();
    // A length of 0 skips the loop, so the wave starts without waiting a frame here.
    while (_timeUntilNextWave > 0) {
        co_await engine::NextFrame;
        _timeUntilNextWave -= engine::Time::deltaTime();
        OnCountdownUpdatedEvent.Invoke();
    }
    OnCountdownFinishedEvent.Invoke();
    StartWave();
}

const SiegeWaveData* SiegeWavesManager::WaveData(int index) const {
    if (!siegeWavesConfig || siegeWavesConfig->GetWavesDataList().empty()) return nullptr;
    const auto& waves = siegeWavesConfig->GetWavesDataList();
    if (index < 0) index = 0;
    // Clamped to the list: with 3 waves, index 7 gives the last one, at position 2, and -1 gives
    // the first. The pointer leads into the config's own list, so it is valid only while that list
    // is unchanged.
    return &waves[std::min(size_t(index), waves.size() - 1)];
}

void SiegeWavesManager::StartWave() {
    const SiegeWaveData* wave = WaveData(currentWaveIndex);
    if (!wave || !enemySpawner) {
        engine::Debug::LogError("SiegeWavesManager '{}': no wave data or spawner for wave {}",
                                gameObject()->name(), currentWaveIndex);
        return;
    }
    _waveActive = true;
    // Set before the spawn, so that a wave ending within this frame is recognised by Countdown.
    _waveStartFrame = engine::Time::frameCount();
    // Subscribed before spawning, so that an end reported during the spawn call is not missed.
    enemySpawner->OnAllEnemiesKilledEvent.Add(this, &SiegeWavesManager::FinishWave);
    enemySpawner->StartSiegeWaveSpawn(*wave);
    OnWaveStartedEvent.Invoke();
}

void SiegeWavesManager::FinishWave() {
    _waveActive = false;
    // StartWave subscribes anew for each wave, so the handler must come off here or subscriptions
    // would pile up.
    if (enemySpawner) enemySpawner->OnAllEnemiesKilledEvent.Remove(this, &SiegeWavesManager::FinishWave);
    StartNextWaveCountdown();
    OnWaveFinishedEvent.Invoke();
}
