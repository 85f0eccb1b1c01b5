#pragma once
// Places random generic pickups on its spawn points on the first frame and refills a point a minute after
// its pickup is collected.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/MySpawnPoint.h"
#include "game/player/weapons/Pickable.h"

class PickableSpawner : public engine::Behaviour {
    ENGINE_CLASS(PickableSpawner, engine::Behaviour)

  public:
    // Content.
    engine::Ref<engine::Transform> spawnPointsHolder;
    std::vector<engine::Ref<Pickable>> pickablePrefabs;

  protected:
    void Awake() override;
    void Start() override;

  private:
    void SpawnAt(MySpawnPoint* point);

    std::vector<engine::Ref<MySpawnPoint>> _spawnPoints;
};
