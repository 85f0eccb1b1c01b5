/*
 * Compares the living player-side targets with the wanted number on each update and creates the
 * whole shortfall in that same frame.
 */
#include "game/npc/human/AllySpawner.h"

#include "engine/core/Instantiate.h"
#include "engine/core/Random.h"
#include "engine/log/Debug.h"
#include "game/core/combat/CombatTargetsHolder.h"

ENGINE_REGISTER(AllySpawner, "AllySpawner") {
    r.Field("_targetCount", &AllySpawner::_targetCount);
    r.Field("_prefab", &AllySpawner::_prefab);
    r.Field("_spawnPoints", &AllySpawner::_spawnPoints);
}

void AllySpawner::Update() {
    // The player is taken off the count: with 4 living targets and _targetCount 5, current is 3
    // and 2 allies are created.
    const int current = CombatTargetsHolder::GetCount(true) - 1;
    const int missing = _targetCount - current;
    // A surplus gives a negative number and is left alone.
    if (missing <= 0) return;
    if (_spawnPoints.empty() || !_prefab) {
        // Reported once: the content does not change while the level runs.
        if (!_reported)
            engine::Debug::LogError("{}: no allies can be spawned: {}", DebugPath(),
                                    _spawnPoints.empty() ? "_spawnPoints is empty" : "_prefab is not set");
        _reported = true;
        return;
    }
    for (int i = 0; i < missing; ++i) {
        // Each ally draws separately, so several may share one point.
        engine::Transform* point =
            _spawnPoints[size_t(engine::Random::Range(0, int(_spawnPoints.size())))].get();
        // An empty entry ends this frame's batch; the next update counts and draws afresh.
        if (!point) {
            engine::Debug::LogError("{}: a drawn entry of _spawnPoints is empty", DebugPath());
            return;
        }
        engine::Instantiate(_prefab, point->position(), engine::Quaternion::identity());
    }
}
