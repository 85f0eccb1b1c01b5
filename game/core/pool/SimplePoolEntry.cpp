/*
 * Enabling an entry starts its activator with a callback that kills the entry; disabling runs only
 * the base step.
 */
#include "game/core/pool/SimplePoolEntry.h"

#include "engine/log/Debug.h"

ENGINE_REGISTER(SimplePoolEntry, "SimplePoolEntry") {}

void SimplePoolEntry::Enable(bool enable) {
    PoolEntry::Enable(enable);
    if (!enable) return;
    SimpleActivator* activator = Activator();
    if (!activator) {
        engine::Debug::LogError("{}: SimplePoolEntry needs a SimpleActivator on the same object",
                                DebugPath());
        return;
    }
    // The callback holds a checked reference because the entry may be destroyed before it runs.
    activator->Show([entry = engine::Ref<SimplePoolEntry>(this)] {
        if (SimplePoolEntry* e = entry.get()) e->Kill();
    });
}

SimpleActivator* SimplePoolEntry::Activator() {
    if (!_activator) _activator = GetComponent<SimpleActivator>();
    return _activator.get();
}
