#include "game/core/pool/PoolEntry.h"

#include "engine/core/Instantiate.h"

ENGINE_REGISTER(PoolEntry, "PoolEntry") {
    r.Handler("Kill", &PoolEntry::Kill);
}

void PoolEntry::Init(KillCallback killCallback) {
    _killCallback = std::move(killCallback);
}

void PoolEntry::Enable(bool enable) {
    gameObject()->SetActive(enable);
}

void PoolEntry::Destroy() {
    engine::Destroy(gameObject());
}

void PoolEntry::Kill() {
    if (!_killCallback) return;
    // Called through a copy: the return may take this object again at once, which replaces the callback.
    KillCallback callback = _killCallback;
    callback(this);
}

void PoolEntry::SetPosition(engine::Vector3 position) {
    transform()->SetPosition(position);
}
