/*
 * Runs the same fill and refill cycle as PickableSpawner, but for weapon pickups. The point's
 * release is handed to the pickup through Init, so its delay starts when the weapon is granted,
 * not when an advertised pickup is first touched.
 */
#include "game/player/weapons/WeaponSpawner.h"

#include "game/player/weapons/SpawnPointFilling.h"

ENGINE_REGISTER(WeaponSpawner, "WeaponSpawner") {
    r.Field("_spawnPointsHolder", &WeaponSpawner::_spawnPointsHolder);
    r.Field("_pickablePrefabs", &WeaponSpawner::_pickablePrefabs);
}

void WeaponSpawner::Awake() {
    _spawnPoints = SpawnPointFilling::CollectPoints(_spawnPointsHolder.get(), "WeaponSpawner");
}

void WeaponSpawner::Start() {
    for (const auto& point : _spawnPoints)
        SpawnAt(point.get());
}

void WeaponSpawner::SpawnAt(MySpawnPoint* point) {
    // Held by the refill callback, which runs after the delay and has to find out whether the
    // spawner still exists.
    engine::Ref<WeaponSpawner> self(this);
    SpawnPointFilling::SpawnAt(
        point, _pickablePrefabs,
        [self](MySpawnPoint* freed) {
            if (WeaponSpawner* spawner = self.get()) spawner->SpawnAt(freed);
        },
        "WeaponSpawner", [](WeaponPickable& pickup, auto release) { pickup.Init(std::move(release)); });
}
