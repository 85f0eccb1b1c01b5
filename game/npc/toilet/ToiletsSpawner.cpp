/*
 * Hands the spawner's content to KeepEnemySideAt every frame and does no counting or spawning
 * itself.
 */
#include "game/npc/toilet/ToiletsSpawner.h"

#include "game/npc/nextbot/PooledSpawning.h"
#include "game/npc/toilet/Toilet.h"

ENGINE_REGISTER(ToiletsSpawner, "ToiletsSpawner") {
    r.Field("_targetCount", &ToiletsSpawner::_targetCount);
    r.Field("_toiletInfos", &ToiletsSpawner::_toiletInfos);
    r.Field("_spawnPoints", &ToiletsSpawner::_spawnPoints);
    r.Field("_speedMultiply", &ToiletsSpawner::_speedMultiply);
}

void ToiletsSpawner::Update() {
    // The values are passed anew each time, so a changed _targetCount or _speedMultiply counts
    // from the next Update.
    PooledSpawning::KeepEnemySideAt<Toilet>(*this, PoolType::Toilet, _targetCount, _spawnPoints, _toiletInfos,
                                            "_toiletInfos", _speedMultiply, _reportedEmpty);
}
