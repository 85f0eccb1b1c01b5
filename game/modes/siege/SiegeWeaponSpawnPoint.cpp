/*
 * Runs a repeating cycle of wait, spawn and pickup for one weapon template. Initialize stores the
 * template, removes the pickup in place and starts the wait; Spawn then places a copy and listens
 * for its pickup, which starts the wait again.
 */
#include "game/modes/siege/SiegeWeaponSpawnPoint.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/math/Quaternion.h"

ENGINE_REGISTER(SiegeWeaponSpawnPoint, "SiegeWeaponSpawnPoint") {
    r.Field("spawnPointOffset", &SiegeWeaponSpawnPoint::spawnPointOffset);
    r.Field("respawnInterval", &SiegeWeaponSpawnPoint::respawnInterval);
    r.Field("adChance", &SiegeWeaponSpawnPoint::adChance);
    r.Field("initializeOnStart", &SiegeWeaponSpawnPoint::initializeOnStart);
    r.Field("onStartInitWeapon", &SiegeWeaponSpawnPoint::onStartInitWeapon);
    r.Handler("Initialize", &SiegeWeaponSpawnPoint::Initialize);
}

void SiegeWeaponSpawnPoint::Start() {
    if (initializeOnStart) Initialize(onStartInitWeapon.get());
}

void SiegeWeaponSpawnPoint::Initialize(WeaponPickable* weaponPrefab) {
    _weaponPrefab = engine::Ref<WeaponPickable>(weaponPrefab);
    DropInstance();
    RestartRespawnWait();
}

void SiegeWeaponSpawnPoint::DropInstance() {
    WeaponPickable* instance = _weaponInstance.get();
    _weaponInstance.reset();
    if (!instance) return;
    // Unsubscribing comes before the destruction, so a pickup that is being replaced can no longer
    // restart the wait.
    instance->OnPickedUpEvent.Remove(this, &SiegeWeaponSpawnPoint::HandlePickedUp);
    engine::Destroy(instance->gameObject());
}

void SiegeWeaponSpawnPoint::RestartRespawnWait() {
    // Stopping the earlier wait leaves one pending at most: Initialize called 3 seconds into a 5
    // second wait brings the pickup 5 seconds after that call, not 2.
    StopAllRoutines();
    StartRoutine(RespawnAfterWait());
}

engine::Routine SiegeWeaponSpawnPoint::RespawnAfterWait() {
    co_await engine::WaitForSeconds{respawnInterval};
    Spawn();
}

void SiegeWeaponSpawnPoint::Spawn() {
    WeaponPickable* prefab = _weaponPrefab.get();
    // A null template ends the cycle here until the next Initialize, and an instance still
    // referenced blocks a second one.
    if (!prefab || _weaponInstance) return;
    WeaponPickable* pickup = engine::Instantiate(prefab, transform()->position() + spawnPointOffset,
                                                 engine::Quaternion::identity());
    if (!pickup) return;
    pickup->SetAdChance(adChance);
    _weaponInstance = engine::Ref<WeaponPickable>(pickup);
    pickup->OnPickedUpEvent.Add(this, &SiegeWeaponSpawnPoint::HandlePickedUp);
}

void SiegeWeaponSpawnPoint::HandlePickedUp() {
    RestartRespawnWait();
}
