#include "game/core/pool/PoolManager.h"

#include "engine/core/StaticReset.h"
#include "engine/log/Debug.h"

ENGINE_REGISTER(PoolManager, "PoolManager") {}

namespace {
engine::Ref<PoolManager> Instance;
}  // namespace

ENGINE_ON_TEST_RESET() {
    Instance.reset();
}

void PoolManager::Awake() {
    Instance = this;
    _pools.clear();
    for (Pool* pool : GetComponentsInChildren<Pool>(false))
        _pools.emplace_back(pool);
}

IPoolObject* PoolManager::SpawnObject(PoolType poolType) {
    if (PoolManager* manager = Instance.get()) return manager->Spawn(poolType);
    engine::Debug::LogError("No pool found for type {}. (there is no PoolManager)", PoolTypeName(poolType));
    return nullptr;
}

IPoolObject* PoolManager::Spawn(PoolType poolType) {
    for (const engine::Ref<Pool>& ref : _pools)
        if (Pool* pool = ref.get(); pool && pool->Type() == poolType) return pool->Spawn();
    engine::Debug::LogError("No pool found for type {}.", PoolTypeName(poolType));
    return nullptr;
}
