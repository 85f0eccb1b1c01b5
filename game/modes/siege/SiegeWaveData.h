#pragma once
// One wave of the siege: which spawn points it may use and its enemy groups in spawn order.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Registration.h"
#include "game/modes/siege/SiegeEnemy.h"

struct SiegeWaveEnemyData {
    ENGINE_RECORD(SiegeWaveEnemyData)

    int count = 0;
    engine::Ref<SiegeEnemy> enemyPrefab;

    int GetCount() const { return count; }
    SiegeEnemy* GetEnemyPrefab() const { return enemyPrefab.get(); }
};

struct SiegeWaveData {
    ENGINE_RECORD(SiegeWaveData)

    bool limitSpawnPoints = false;
    std::vector<int> usedSpawnPointsIndexes;
    std::vector<SiegeWaveEnemyData> enemiesData;

    bool GetLimitSpawnPoints() const { return limitSpawnPoints; }
    const std::vector<int>& GetUsedSpawnPointsIndexes() const { return usedSpawnPointsIndexes; }
    const std::vector<SiegeWaveEnemyData>& GetEnemiesData() const { return enemiesData; }
};
