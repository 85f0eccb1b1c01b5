/*
 * Tops up the enemy side on every Update by handing its content to KeepEnemySideAt: with 5 wanted
 * and 3 living, it tries to spawn 2.
 */
#include "game/npc/nextbot/NextbotSpawner.h"

#include "game/npc/nextbot/Nextbot.h"
#include "game/npc/nextbot/PooledSpawning.h"

ENGINE_REGISTER(NextbotSpawner, "NextbotSpawner") {
    r.Field("_targetCount", &NextbotSpawner::_targetCount);
    r.Field("_nextbotInfos", &NextbotSpawner::_nextbotInfos);
    r.Field("_spawnPoints", &NextbotSpawner::_spawnPoints);
    r.Field("_speedMultiply", &NextbotSpawner::_speedMultiply);
}

void NextbotSpawner::Update() {
    // The last two arguments are passed by reference: a multiplier of 0 or less is overwritten
    // with 1, and the flag remembers that empty lists were reported.
    PooledSpawning::KeepEnemySideAt<Nextbot>(*this, PoolType::Nextbot, _targetCount, _spawnPoints,
                                             _nextbotInfos, "_nextbotInfos", _speedMultiply, _reportedEmpty);
}
