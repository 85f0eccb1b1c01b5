/*
 * Runs a wave as a routine that creates enemies one at a time and tracks them in _spawnedEnemies.
 * An enemy's death event leads back to HandleEnemyDeath, which drops it from the list and passes
 * the kill on. A wave ends only when spawning has finished and the list is empty, so both the
 * routine and the death handler finish with RaiseAllKilledWhenDone.
 */
#include "game/modes/siege/SiegeEnemySpawner.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/log/Debug.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/StaticFunctions.h"

ENGINE_REGISTER(SiegeEnemySpawner, "SiegeEnemySpawner") {
    r.Field("spawnPoints", &SiegeEnemySpawner::spawnPoints);
    r.Field("timeBetweenEnemies", &SiegeEnemySpawner::timeBetweenEnemies);
}

void SiegeEnemySpawner::StartSiegeWaveSpawn(const SiegeWaveData& waveData) {
    StartRoutine(Spawn(waveData));
}

// The wave is taken by value because the coroutine keeps its own copy across the waits; a
// reference could outlive the caller's object.
engine::Routine SiegeEnemySpawner::Spawn(SiegeWaveData waveData) {
    _spawnActive = true;
    for (const SiegeWaveEnemyData& group : waveData.enemiesData) {
        for (int i = 0; i < group.count; ++i) {
            SpawnEnemy(waveData, group.GetEnemyPrefab());
            // The wait follows the last enemy too, so 3 enemies at the default 1 second keep
            // spawning active for about 3 seconds.
            co_await engine::WaitForSeconds{timeBetweenEnemies};
        }
    }
    _spawnActive = false;
    // Needed for a wave whose enemies all died while spawning was still active, and for one that
    // created none.
    RaiseAllKilledWhenDone();
}

engine::Transform* SiegeEnemySpawner::PickSpawnPoint(const SiegeWaveData& waveData) {
    if (spawnPoints.empty()) return nullptr;
    if (!waveData.limitSpawnPoints) return StaticFunctions::GetRandomElement(spawnPoints).get();
    int index = StaticFunctions::GetRandomElement(waveData.usedSpawnPointsIndexes);
    // With 4 spawn points, -1 and 4 are both out of range and become 0, which exists because an
    // empty list has already returned.
    if (index < 0 || index >= int(spawnPoints.size())) {
        engine::Debug::LogWarning("Spawn point is out of range");
        index = 0;
    }
    return spawnPoints[size_t(index)].get();
}

void SiegeEnemySpawner::SpawnEnemy(const SiegeWaveData& waveData, SiegeEnemy* prefab) {
    engine::Transform* point = PickSpawnPoint(waveData);
    if (!point || !prefab) {
        engine::Debug::LogError(
            "SiegeEnemySpawner '{}': {}", gameObject()->name(),
            !prefab ? "a wave names no enemy template" : "there is no spawn point to use");
        return;
    }
    SiegeEnemy* enemy = engine::Instantiate(prefab, point->position(), engine::Quaternion::identity());
    _spawnedEnemies.emplace_back(enemy);
    enemy->OnInstanceDeathEvent.Add(this, &SiegeEnemySpawner::HandleEnemyDeath);
    if (auto* effect = point->GetComponentInChildren<engine::ParticleSystem>()) effect->Play();
}

void SiegeEnemySpawner::HandleEnemyDeath(SiegeEnemy* enemy) {
    auto it = std::find_if(_spawnedEnemies.begin(), _spawnedEnemies.end(),
                           [enemy](const engine::Ref<SiegeEnemy>& e) { return e.get() == enemy; });
    if (it == _spawnedEnemies.end()) return;
    _spawnedEnemies.erase(it);
    enemy->OnInstanceDeathEvent.Remove(this, &SiegeEnemySpawner::HandleEnemyDeath);
    // The enemy has left the list by now, so listeners that read GetAliveCount get the number
    // without it.
    OnEnemyKilledEvent.Invoke(enemy);
    RaiseAllKilledWhenDone();
}

void SiegeEnemySpawner::RaiseAllKilledWhenDone() {
    // While spawning is active an empty list does not end the wave, since more enemies may follow.
    if (_spawnActive) return;
    // Enemies destroyed without dying no longer hold up the wave.
    std::erase_if(_spawnedEnemies, [](const engine::Ref<SiegeEnemy>& e) { return !e; });
    if (_spawnedEnemies.empty()) OnAllEnemiesKilledEvent.Invoke();
}
