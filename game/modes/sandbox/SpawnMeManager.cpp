#include "game/modes/sandbox/SpawnMeManager.h"

#include "engine/core/StaticReset.h"

engine::Ref<SpawnMeManager> SpawnMeManager::Instance;

ENGINE_ON_TEST_RESET() {
    SpawnMeManager::Instance.reset();
}

ENGINE_REGISTER(SpawnMeManager, "SpawnMeManager") {
    r.Field("_initialWandMeObjects", &SpawnMeManager::_initialWandMeObjects);
    r.Field("_wandMeRemovedMessagePrefixKey", &SpawnMeManager::_wandMeRemovedMessagePrefixKey);
    r.Field("_wandMeRemovedMessageEventInfo", &SpawnMeManager::_wandMeRemovedMessageEventInfo);
    r.Handler("RegisterWandMe", &SpawnMeManager::RegisterWandMe);
    r.Handler("UnregisterWandMe", &SpawnMeManager::UnregisterWandMe);
    r.Handler("ClearAllWandMe", &SpawnMeManager::ClearAllWandMe);
}

SpawnMeManager::SpawnMeManager() : _wandMeOnScene(this, SpawnedWandMeCountChangedEvent) {}

void SpawnMeManager::Awake() {
    Instance = engine::Ref<SpawnMeManager>(this);
}

void SpawnMeManager::RegisterWandMe(WandMe* wandMe) {
    _wandMeOnScene.Register(wandMe);
}

void SpawnMeManager::UnregisterWandMe(WandMe* wandMe) {
    _wandMeOnScene.Unregister(wandMe);
}

void SpawnMeManager::ClearAllWandMe() {
    _wandMeOnScene.ClearAll(_initialWandMeObjects, _wandMeRemovedMessageEventInfo.get(),
                            _wandMeRemovedMessagePrefixKey);
}
