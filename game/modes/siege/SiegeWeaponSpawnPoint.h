#pragma once
// A place in the siege that offers one weapon pickup: `respawnInterval` seconds of game time after it is
// given its weapon, and again that long after each pickup, for the rest of the scene.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "game/player/weapons/WeaponPickable.h"

class SiegeWeaponSpawnPoint : public engine::Behaviour {
    ENGINE_CLASS(SiegeWeaponSpawnPoint, engine::Behaviour)

  public:
    // Content.
    engine::Vector3 spawnPointOffset;
    float respawnInterval = 5;
    float adChance = 0;
    bool initializeOnStart = false;
    engine::Ref<WeaponPickable> onStartInitWeapon;  // template

    // The weapon this point offers from now on (none for null): the pickup in place goes, and the new one
    // appears after the respawn wait.
    void Initialize(WeaponPickable* weaponPrefab);

    WeaponPickable* GetWeaponPrefab() const { return _weaponPrefab.get(); }
    WeaponPickable* GetWeaponInstance() const { return _weaponInstance.get(); }

  protected:
    void Start() override;

  private:
    void RestartRespawnWait();
    engine::Routine RespawnAfterWait();
    void Spawn();
    void HandlePickedUp();
    void DropInstance();

    engine::Ref<WeaponPickable> _weaponPrefab;  // template
    engine::Ref<WeaponPickable> _weaponInstance;
};
