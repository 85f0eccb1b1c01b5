/*
 * Runs a thrown grenade from creation to blast. Awake draws the throw force and adds spin, Start
 * applies that force and starts the timer routine, and once the wait ends Explode spawns the
 * effect, pushes nearby bodies, hands each object it finds to PropHits and destroys the grenade.
 * Contacts on the way only play a sound; they neither shorten nor restart the timer.
 */
#include "game/player/kit/GrenadeScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "game/player/kit/PropHits.h"

namespace Vellorin::Skelvane::Legacy {

namespace {
constexpr float kGroundSearchDistance = 50.0f;
constexpr float kUpwardsModifier = 3.0f;
constexpr float kPowerScale = 5.0f;
}  // namespace

void GrenadeScript::Awake() {
    // Overwrites whatever throwForce held before, so only the two bounds shape the throw.
    throwForce = engine::Random::Range(minimumForce, maximumForce);
    if (engine::Rigidbody* body = GetComponent<engine::Rigidbody>())
        body->AddRelativeTorque({static_cast<float>(engine::Random::Range(500, 1500)), 0, 0});
}

void GrenadeScript::Start() {
    if (engine::Rigidbody* body = GetComponent<engine::Rigidbody>())
        body->AddForce(transform()->forward() * throwForce);
    // Outside the body check: a grenade without a rigidbody is not thrown but still explodes.
    StartRoutine(ExplosionTimer());
}

void GrenadeScript::OnCollisionEnter(const engine::Collision&) {
    if (impactSound) impactSound->Play();
}

engine::Routine GrenadeScript::ExplosionTimer() {
    co_await engine::WaitForSeconds{grenadeTimer};
    Explode();
}

void GrenadeScript::Explode() {
    const engine::Vector3 position = transform()->position();
    engine::RaycastHit hit;
    // With no surface within 50 units below, no effect appears, yet the push still happens. The
    // effect's forward axis is turned onto the surface normal.
    if (explosionPrefab &&
        engine::Physics::Raycast(position, engine::Vector3::down(), hit, kGroundSearchDistance))
        engine::Instantiate(explosionPrefab, hit.point,
                            engine::Quaternion::FromToRotation(engine::Vector3::forward(), hit.normal));

    engine::Physics::OverlapSphere(position, radius, overlaps_);
    for (engine::Collider* collider : overlaps_) {
        if (!collider || collider->CompareTag("Player")) continue;
        // The default power of 350 gives a force of 350 * 5 = 1750.
        if (engine::Rigidbody* body = collider->GetComponent<engine::Rigidbody>())
            body->AddExplosionForce(power * kPowerScale, position, radius, kUpwardsModifier);
        // Objects without a rigidbody are reported too.
        PropHits::HitByTag(collider->gameObject());
    }
    overlaps_.clear();
    engine::Destroy(gameObject());
}

}  // namespace Vellorin::Skelvane::Legacy

ENGINE_REGISTER(Vellorin::Skelvane::Legacy::GrenadeScript, "Vellorin.Skelvane.Legacy.GrenadeScript") {
    using Vellorin::Skelvane::Legacy::GrenadeScript;
    r.Field("grenadeTimer", &GrenadeScript::grenadeTimer);
    r.Field("explosionPrefab", &GrenadeScript::explosionPrefab);
    r.Field("radius", &GrenadeScript::radius);
    r.Field("power", &GrenadeScript::power);
    r.Field("minimumForce", &GrenadeScript::minimumForce);
    r.Field("maximumForce", &GrenadeScript::maximumForce);
    r.Field("throwForce", &GrenadeScript::throwForce);
    r.Field("impactSound", &GrenadeScript::impactSound);
}
