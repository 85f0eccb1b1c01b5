/*
 * Registers the fields of the two wave records by name, so that a wave can hold its list of enemy
 * groups as content.
 */
#include "game/modes/siege/SiegeWaveData.h"

ENGINE_REGISTER_RECORD(SiegeWaveEnemyData, "SiegeWaveEnemyData") {
    r.Field("count", &SiegeWaveEnemyData::count);
    r.Field("enemyPrefab", &SiegeWaveEnemyData::enemyPrefab);
}

ENGINE_REGISTER_RECORD(SiegeWaveData, "SiegeWaveData") {
    r.Field("limitSpawnPoints", &SiegeWaveData::limitSpawnPoints);
    r.Field("usedSpawnPointsIndexes", &SiegeWaveData::usedSpawnPointsIndexes);
    r.Field("enemiesData", &SiegeWaveData::enemiesData);
}
