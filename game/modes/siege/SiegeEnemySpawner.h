/*
 * Holds the state that the spawn routine and the death handler share: whether spawning is under
 * way, and which enemies are still tracked. A caller subscribes to the events and starts a wave
 * with StartSiegeWaveSpawn.
 */
#pragma once
// Creates a wave's enemies one by one at the spawn points and tells when every one of them has died.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/modes/siege/SiegeWaveData.h"

class SiegeEnemySpawner : public engine::Behaviour {
    ENGINE_CLASS(SiegeEnemySpawner, engine::Behaviour)

  public:
    engine::Event<SiegeEnemy*> OnEnemyKilledEvent;
    // Raised after OnEnemyKilledEvent for the last kill, or at the end of spawning if no enemy is
    // left by then.
    engine::Event<> OnAllEnemiesKilledEvent;

    // Content.
    std::vector<engine::Ref<engine::Transform>> spawnPoints;
    float timeBetweenEnemies = 1;

    // Meant for one wave at a time, as the flag and the list are shared by all routines started
    // here.
    void StartSiegeWaveSpawn(const SiegeWaveData& waveData);

    bool GetSpawnActive() const { return _spawnActive; }
    int GetAliveCount() const { return int(_spawnedEnemies.size()); }

  private:
    engine::Routine Spawn(SiegeWaveData waveData);
    void SpawnEnemy(const SiegeWaveData& waveData, SiegeEnemy* prefab);
    engine::Transform* PickSpawnPoint(const SiegeWaveData& waveData);
    void HandleEnemyDeath(SiegeEnemy* enemy);
    void RaiseAllKilledWhenDone();

    bool _spawnActive = false;
    std::vector<engine::Ref<SiegeEnemy>> _spawnedEnemies;
};
