#include "game/npc/toilet/ToiletsSpawner.h"

#include "game/core/combat/CombatTargetsHolder.h"
#include "game/npc/nextbot/PooledSpawning.h"
#include "game/npc/toilet/Toilet.h"

ENGINE_REGISTER(ToiletsSpawner, "ToiletsSpawner") {
    r.Field("_targetCount", &ToiletsSpawner::_targetCount);
    r.Field("_toiletInfos", &ToiletsSpawner::_toiletInfos);
    r.Field("_spawnPoints", &ToiletsSpawner::_spawnPoints);
    r.Field("_speedMultiply", &ToiletsSpawner::_speedMultiply);
}

void ToiletsSpawner::Update() {
    const int deficit = _targetCount - CombatTargetsHolder::GetCount(false);
    if (deficit <= 0) return;
    if (_spawnPoints.empty() || _toiletInfos.empty()) {
        // Reported once: the lists do not change while the level runs.
        if (!_reportedEmpty) PooledSpawning::CanSpawn(*this, _spawnPoints, _toiletInfos, "_toiletInfos");
        _reportedEmpty = true;
        return;
    }
    for (int i = 0; i < deficit; ++i) {
        if (_speedMultiply <= 0) _speedMultiply = 1;
        if (!PooledSpawning::SpawnOne<Toilet>(*this, PoolType::Toilet, _spawnPoints, _toiletInfos,
                                              _speedMultiply * Toilet::kBaseSpeed))
            return;
    }
}
