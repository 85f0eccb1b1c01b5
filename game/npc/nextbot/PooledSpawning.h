#pragma once
// One spawn of a pooled enemy, as the nextbot and toilet spawners make it: an object from the typed pool,
// whose NPC component (TNpc) is started at a spawn point drawn uniformly, as a kind (TInfo) drawn
// uniformly, at the given speed, through TNpc::Init(position, info, speed). Also the frame step of the
// spawners that keep the enemy side at a count.

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldTraits.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "game/core/combat/CombatTargetsHolder.h"
#include "game/core/pool/PoolEntry.h"
#include "game/core/pool/PoolManager.h"

namespace PooledSpawning {

// False, with an error naming the spawner and the list, when either list is empty (nothing can be drawn).
template <class TInfo>
bool CanSpawn(const engine::Component& spawner, const std::vector<engine::Ref<engine::Transform>>& points,
              const std::vector<engine::Ref<TInfo>>& infos, std::string_view infosName) {
    if (!points.empty() && !infos.empty()) return true;
    engine::Debug::LogError("{}: nothing can be spawned: {} is empty", spawner.DebugPath(),
                            points.empty() ? std::string_view("_spawnPoints") : infosName);
    return false;
}

// The started NPC, or null (logged) when the pool gives none or a drawn entry is missing; a pooled object
// that cannot be started goes straight back to its pool. The lists must not be empty (CanSpawn).
template <class TNpc, class TInfo>
TNpc* SpawnOne(const engine::Component& spawner, PoolType poolType,
               const std::vector<engine::Ref<engine::Transform>>& points,
               const std::vector<engine::Ref<TInfo>>& infos, float speed) {
    IPoolObject* pooled = PoolManager::SpawnObject(poolType);
    if (!pooled) return nullptr;
    auto* entry = dynamic_cast<PoolEntry*>(pooled);
    TNpc* npc = entry ? entry->template GetComponent<TNpc>() : nullptr;
    if (!npc) {
        engine::Debug::LogError("{}: the {} pool's objects need a PoolEntry and a {}", spawner.DebugPath(),
                                PoolTypeName(poolType), engine::detail::ClassNameOf<TNpc>());
        return nullptr;
    }
    engine::Transform* point = points[engine::Random::Range(0, int(points.size()))].get();
    TInfo* info = infos[engine::Random::Range(0, int(infos.size()))].get();
    if (!point || !info) {
        engine::Debug::LogError("{}: a drawn {} entry is empty", spawner.DebugPath(),
                                point ? engine::detail::ClassNameOf<TInfo>() : std::string("spawn point"));
        entry->Kill();
        return nullptr;
    }
    npc->Init(point->position(), info, speed);
    return npc;
}

// Spawns one NPC per living enemy-side target missing from targetCount (every enemy-side target counts,
// not only this kind), each at TNpc::kBaseSpeed times speedMultiply; a multiplier of 0 or less is taken
// as 1 and kept. Empty lists are reported once (through reportedEmpty): they do not change while the
// level runs. Stops at the first spawn that fails.
template <class TNpc, class TInfo>
void KeepEnemySideAt(const engine::Component& spawner, PoolType poolType, int targetCount,
                     const std::vector<engine::Ref<engine::Transform>>& points,
                     const std::vector<engine::Ref<TInfo>>& infos, std::string_view infosName,
                     float& speedMultiply, bool& reportedEmpty) {
    const int deficit = targetCount - CombatTargetsHolder::GetCount(false);
    if (deficit <= 0) return;
    if (points.empty() || infos.empty()) {
        if (!reportedEmpty) CanSpawn(spawner, points, infos, infosName);
        reportedEmpty = true;
        return;
    }
    for (int i = 0; i < deficit; ++i) {
        if (speedMultiply <= 0) speedMultiply = 1;
        if (!SpawnOne<TNpc>(spawner, poolType, points, infos, speedMultiply * TNpc::kBaseSpeed)) return;
    }
}

}  // namespace PooledSpawning
