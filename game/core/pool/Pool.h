#pragma once
// One typed pool: a stack of free objects made from a template, taken most-recently-returned first and
// created on demand. An object returns itself through the kill callback the pool gives it on every take.
//
// Objects are created in the pool's own scene (not whichever scene is active), so they live and die with
// the pool: unloading some other level cannot leave dead objects on the free stack.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/pool/IPoolObject.h"
#include "game/core/pool/PoolType.h"

class Pool : public engine::Behaviour {
    ENGINE_CLASS(Pool, engine::Behaviour)

  public:
    // Content.
    PoolType _poolType = PoolType::AudioPlayer;
    int _capacity = 10;     // room reserved on the free stack
    int _maxCapacity = 10;  // the most free objects kept; further returns destroy the object
    engine::Ref<engine::GameObject> _template;  // its root carries an IPoolObject component

    PoolType Type() const { return _poolType; }

    // A shown object with its kill callback set, or nullptr (logged) when none can be made.
    IPoolObject* Spawn();

    int freeCount() const { return int(_pool.size()); }

  protected:
    void Awake() override;

  private:
    IPoolObject* Take();
    IPoolObject* Create();
    // Hides the object and keeps it, or destroys it when enough are kept. An object that is already free
    // or no longer exists is ignored.
    void Return(IPoolObject* poolObject);

    std::vector<engine::Ref<IPoolObject>> _pool;
};
