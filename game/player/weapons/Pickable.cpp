/*
 * Runs the fixed pick-up sequence that concrete pickups complete through OnPickUp.
 */
#include "game/player/weapons/Pickable.h"

#include "engine/core/Instantiate.h"
#include "engine/math/Quaternion.h"

ENGINE_REGISTER(Pickable, "Pickable") {
    r.Field("destroyOnPickUp", &Pickable::destroyOnPickUp);
    r.Field("spawnPickUpVfx", &Pickable::spawnPickUpVfx);
    r.Field("pickUpVfx", &Pickable::pickUpVfx);
    r.Handler("PickUp", &Pickable::PickUp);
}

void Pickable::PickUp() {
    if (spawnPickUpVfx && pickUpVfx)
        engine::Instantiate(pickUpVfx, transform()->position(), engine::Quaternion::identity());
    // Removal waits for the end of the frame, so the callback and OnPickUp below still run on a
    // live object.
    if (destroyOnPickUp) engine::Destroy(gameObject());
    // A copy: the callback may replace itself.
    if (PickUpCallback callback = _onPickUp) callback();
    OnPickUp();
}
