/*
 * Pushes the listed rigidbodies away from the wreck's position once, then schedules the wreck's
 * own destruction.
 */
#include "game/npc/toilet/ToiletCrashed.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"

ENGINE_REGISTER(ToiletCrashed, "ToiletCrashed") {
    r.Field("partsRb", &ToiletCrashed::partsRb);
    r.Field("explostionForce", &ToiletCrashed::explostionForce);
    r.Field("explosionRadius", &ToiletCrashed::explosionRadius);
}

void ToiletCrashed::Start() {
    const engine::Vector3 center = transform()->position();
    for (const auto& part : partsRb)
        if (engine::Rigidbody* rb = part.get())
            rb->AddExplosionForce(explostionForce, center, explosionRadius);
    // Scheduled outside the loop, so a wreck with no parts is removed too.
    engine::Destroy(gameObject(), kLifetime);
}
