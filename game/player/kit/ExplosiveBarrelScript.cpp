/*
 * Polls the explode flag, which other code sets, and starts one routine when it finds it set.
 * After a short random delay the routine spawns the wreck, pushes the bodies in range, passes the
 * blast on to tagged props, places the explosion on the ground below and destroys the barrel.
 */
#include "game/player/kit/ExplosiveBarrelScript.h"

#include <vector>

#include "engine/core/Instantiate.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/player/kit/PropHits.h"

namespace Vellorin::Skelvane::Legacy {

ENGINE_REGISTER(ExplosiveBarrelScript, "Vellorin.Skelvane.Legacy.ExplosiveBarrelScript") {
    r.Field("explode", &ExplosiveBarrelScript::explode);
    r.Field("explosionPrefab", &ExplosiveBarrelScript::explosionPrefab);
    r.Field("destroyedBarrelPrefab", &ExplosiveBarrelScript::destroyedBarrelPrefab);
    r.Field("minTime", &ExplosiveBarrelScript::minTime);
    r.Field("maxTime", &ExplosiveBarrelScript::maxTime);
    r.Field("explosionRadius", &ExplosiveBarrelScript::explosionRadius);
    r.Field("explosionForce", &ExplosiveBarrelScript::explosionForce);
}

namespace {
// How far below the barrel the scorch mark may land.
constexpr float kGroundSearch = 50;
}  // namespace

void ExplosiveBarrelScript::Update() {
    // Drawn ahead of the start, so the routine reads a delay within the range (0.05 to 0.25
    // seconds by default) and not the initial 0.
    randomTime = engine::Random::Range(minTime, maxTime);
    if (!explode || routineStarted) return;
    // The explode flag stays set, so without this latch every frame of the delay would start
    // another explosion.
    routineStarted = true;
    StartRoutine(Explode());
}

engine::Routine ExplosiveBarrelScript::Explode() {
    co_await engine::WaitForSeconds{randomTime};
    engine::Transform* self = transform();
    // Read after the wait, so a barrel that was moved meanwhile blows up where it is now.
    const engine::Vector3 position = self->position();
    if (destroyedBarrelPrefab) engine::Instantiate(destroyedBarrelPrefab.get(), position, self->rotation());

    for (engine::Collider* hit : engine::Physics::OverlapSphere(position, explosionRadius)) {
        // Colliders without a rigidbody get no push but are still checked for tags below. The
        // default force of 4000 is applied as 200000.
        if (engine::Rigidbody* body = hit->attachedRigidbody())
            body->AddExplosionForce(explosionForce * 50, position, explosionRadius);
        engine::GameObject* object = hit->gameObject();
        // The sphere is centred on the barrel, so its own collider can be among the hits; it must
        // not set itself off again.
        if (object == gameObject()) continue;
        if (object->CompareTag("ExplosiveBarrel"))
            PropHits::ExplodeBarrel(object);
        else if (object->CompareTag("Target"))
            PropHits::HitTarget(object);
        else if (object->CompareTag("GasTank"))
            PropHits::IgniteGasTank(object);
    }

    engine::RaycastHit ground;
    // The prefab's forward axis is turned onto the surface normal, so on a level floor it points
    // straight up. With no ground in reach nothing is spawned, and the barrel is still removed.
    if (explosionPrefab && engine::Physics::Raycast(position, engine::Vector3::down(), ground, kGroundSearch))
        engine::Instantiate(explosionPrefab.get(), ground.point,
                            engine::Quaternion::FromToRotation(engine::Vector3::forward(), ground.normal));
    engine::Destroy(gameObject());
}

}  // namespace Vellorin::Skelvane::Legacy
