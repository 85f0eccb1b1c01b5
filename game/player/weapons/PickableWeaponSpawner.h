#pragma once
// Places weapon pickups once on a list of points, each from a template not yet given out in the current
// cycle, so every template appears once before any repeats. Every pickup gets the spawner's ad chance,
// rolled at once. It never refills a point.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/player/weapons/WeaponPickable.h"

class PickableWeaponSpawner : public engine::Behaviour {
    ENGINE_CLASS(PickableWeaponSpawner, engine::Behaviour)

  public:
    // Content.
    bool _spawnOnStart = false;
    engine::Ref<engine::Transform> _spawnParent;
    engine::Vector3 _spawnPositionOffset;
    float _adChance = 0;
    std::vector<engine::Ref<WeaponPickable>> _weaponsPrefabs;
    std::vector<engine::Ref<engine::Transform>> _spawnPoints;

    // One pickup at every point, in list order.
    void SpawnForAllPoints();

  protected:
    void Start() override;

  private:
    // The next template of the cycle; null when there is none to give.
    WeaponPickable* ChooseTemplate();
    // A uniformly random live template not yet used in this cycle.
    WeaponPickable* PickUnused() const;

    std::vector<engine::Ref<WeaponPickable>> _usedWeapons;
};
