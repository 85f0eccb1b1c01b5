#pragma once
// Places random weapon pickups on its spawn points on the first frame and refills a point a minute after
// its weapon is granted. A pickup removed because its ad failed leaves its point taken and empty.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/MySpawnPoint.h"
#include "game/player/weapons/WeaponPickable.h"

class WeaponSpawner : public engine::Behaviour {
    ENGINE_CLASS(WeaponSpawner, engine::Behaviour)

  public:
    // Content.
    engine::Ref<engine::Transform> _spawnPointsHolder;
    std::vector<engine::Ref<WeaponPickable>> _pickablePrefabs;

  protected:
    void Awake() override;
    void Start() override;

  private:
    void SpawnAt(MySpawnPoint* point);

    std::vector<engine::Ref<MySpawnPoint>> _spawnPoints;
};
