#include "game/modes/sandbox/SpawnMeManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "game/core/combat/NpcDeaths.h"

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
    // A dead NPC's body stays in the level but no longer counts as one of the player's spawns.
    NpcDeaths::NpcDied.Subscribe(this, [this](engine::GameObject* npc) {
        if (npc) UnregisterWandMe(npc->GetComponent<WandMe>());
    });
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
