/*
 * Collects the points in Awake and fills them in Start through the shared SpawnPointFilling code.
 * Each filled point holds a callback that leads back to SpawnAt, which keeps the cycle of
 * collecting and refilling going.
 */
#include "game/player/weapons/PickableSpawner.h"

#include "game/player/weapons/SpawnPointFilling.h"

ENGINE_REGISTER(PickableSpawner, "PickableSpawner") {
    r.Field("spawnPointsHolder", &PickableSpawner::spawnPointsHolder);
    r.Field("pickablePrefabs", &PickableSpawner::pickablePrefabs);
}

void PickableSpawner::Awake() {
    _spawnPoints = SpawnPointFilling::CollectPoints(spawnPointsHolder.get(), "PickableSpawner");
}

void PickableSpawner::Start() {
    for (const auto& point : _spawnPoints)
        SpawnAt(point.get());
}

void PickableSpawner::SpawnAt(MySpawnPoint* point) {
    // The refill comes long after this call, so it holds a reference it can test instead of a bare
    // this, and does nothing once the spawner is gone.
    engine::Ref<PickableSpawner> self(this);
    SpawnPointFilling::SpawnAt(
        point, pickablePrefabs,
        [self](MySpawnPoint* freed) {
            if (PickableSpawner* spawner = self.get()) spawner->SpawnAt(freed);
        },
        "PickableSpawner", [](Pickable& pickup, auto release) { pickup.SetOnPickUp(std::move(release)); });
}
