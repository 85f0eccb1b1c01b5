#include "game/npc/nextbot/NextbotSpawner.h"

#include "game/core/combat/CombatTargetsHolder.h"
#include "game/npc/nextbot/Nextbot.h"
#include "game/npc/nextbot/PooledSpawning.h"

ENGINE_REGISTER(NextbotSpawner, "NextbotSpawner") {
    r.Field("_targetCount", &NextbotSpawner::_targetCount);
    r.Field("_nextbotInfos", &NextbotSpawner::_nextbotInfos);
    r.Field("_spawnPoints", &NextbotSpawner::_spawnPoints);
    r.Field("_speedMultiply", &NextbotSpawner::_speedMultiply);
}

void NextbotSpawner::Update() {
    const int deficit = _targetCount - CombatTargetsHolder::GetCount(false);
    if (deficit <= 0) return;
    if (_spawnPoints.empty() || _nextbotInfos.empty()) {
        // Reported once: the lists do not change while the level runs.
        if (!_reportedEmpty) PooledSpawning::CanSpawn(*this, _spawnPoints, _nextbotInfos, "_nextbotInfos");
        _reportedEmpty = true;
        return;
    }
    for (int i = 0; i < deficit; ++i) {
        if (_speedMultiply <= 0) _speedMultiply = 1;
        if (!PooledSpawning::SpawnOne<Nextbot>(*this, PoolType::Nextbot, _spawnPoints, _nextbotInfos,
                                               _speedMultiply * Nextbot::kBaseSpeed))
            return;
    }
}
