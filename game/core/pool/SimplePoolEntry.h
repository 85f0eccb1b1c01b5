#pragma once
// A pooled object that hides itself: when shown it starts the SimpleActivator on the same object, whose
// hide returns the object to its pool.

#include "engine/core/Ref.h"
#include "game/core/SimpleActivator.h"
#include "game/core/pool/PoolEntry.h"

class SimplePoolEntry : public PoolEntry {
    ENGINE_CLASS(SimplePoolEntry, PoolEntry)

  public:
    void Enable(bool enable) override;

  private:
    SimpleActivator* Activator();

    engine::Ref<SimpleActivator> _activator;
};
