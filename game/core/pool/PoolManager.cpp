/*
 * Managers join a shared list when they wake and leave it when destroyed. A static spawn request
 * walks that list backwards and lets the first live pool of the type produce the object. Managers
 * and pools are held through references that are tested at each use, so one that has been
 * destroyed is skipped.
 */
#include "game/core/pool/PoolManager.h"

#include "engine/core/StaticReset.h"
#include "engine/log/Debug.h"

ENGINE_REGISTER(PoolManager, "PoolManager") {}

namespace {
// Every live manager, in creation order.
std::vector<engine::Ref<PoolManager>> Managers;
}  // namespace

ENGINE_ON_TEST_RESET() {
    Managers.clear();
}

void PoolManager::Awake() {
    // Entries whose manager is already gone are dropped before the new one joins.
    std::erase_if(Managers, [](const engine::Ref<PoolManager>& m) { return !m; });
    Managers.emplace_back(this);
    _pools.clear();
    for (Pool* pool : GetComponentsInChildren<Pool>(false))
        _pools.emplace_back(pool);
}

void PoolManager::OnDestroy() {
    std::erase_if(Managers, [this](const engine::Ref<PoolManager>& m) { return !m || m.get() == this; });
}

Pool* PoolManager::Find(PoolType poolType) const {
    for (const engine::Ref<Pool>& ref : _pools)
        if (Pool* pool = ref.get(); pool && pool->Type() == poolType) return pool;
    return nullptr;
}

IPoolObject* PoolManager::SpawnObject(PoolType poolType) {
    bool anyManager = false;
    for (auto it = Managers.rbegin(); it != Managers.rend(); ++it) {
        PoolManager* manager = it->get();
        if (!manager) continue;
        anyManager = true;
        // This pool's answer is final, whatever Spawn returns: older managers are not asked.
        if (Pool* pool = manager->Find(poolType)) return pool->Spawn();
    }
    if (anyManager)
        engine::Debug::LogError("No pool found for type {}.", PoolTypeName(poolType));
    else
        engine::Debug::LogError("No pool found for type {}. (there is no PoolManager)",
                                PoolTypeName(poolType));
    return nullptr;
}
