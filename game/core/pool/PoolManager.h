#pragma once
// The typed pools of a scene, reached through the static SpawnObject. The pools are the Pool components on
// this object and its active descendants when it is created, in hierarchy order; for a type, the first
// matching pool is used. The services scene and a level each carry a manager (the audio players live with
// the services, a level's enemies with the level), so SpawnObject asks every live manager, the latest
// created first, for a pool of the type.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/pool/Pool.h"

class PoolManager : public engine::Behaviour {
    ENGINE_CLASS(PoolManager, engine::Behaviour)

  public:
    // A shown object of that type, or nullptr (logged) when no pool of the type exists. Callers cast it
    // to their entry class.
    static IPoolObject* SpawnObject(PoolType poolType);

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    Pool* Find(PoolType poolType) const;

    std::vector<engine::Ref<Pool>> _pools;
};
