#pragma once
// The usual pooled object: a component on the pooled object's root that shows and hides that object and
// returns it to its pool through Kill.

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "game/core/pool/IPoolObject.h"

class PoolEntry : public engine::Behaviour, public IPoolObject {
    ENGINE_CLASS(PoolEntry, engine::Behaviour)

  public:
    void Init(KillCallback killCallback) override;
    void Enable(bool enable) override;
    void Destroy() override;
    // Hands the object back to its pool; nothing when no pool gave it a callback.
    virtual void Kill();

    void SetPosition(engine::Vector3 position);

  private:
    KillCallback _killCallback;
};
