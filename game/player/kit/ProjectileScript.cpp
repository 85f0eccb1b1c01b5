/*
 * Runs a shell from launch to removal. Init stores the damage data and pushes the shell, Start
 * adds its own push outside rocket mode and begins the lifetime timer, and FixedUpdate turns the
 * shell along its velocity and launches a rocket. A contact ends the flight in OnCollisionEnter,
 * which hides the shell, shows the effect and then sweeps the surroundings. ExplodeSelf ends a
 * rocket's flight by time instead, and hasCollided keeps it from showing another explosion after a
 * contact.
 */
#include "game/player/kit/ProjectileScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "game/player/kit/PropHits.h"

namespace Vellorin::Skelvane::Legacy {

namespace {
// With the default power of 250 the explosion force is 250 x 50 = 12500.
constexpr float kPowerScale = 50.0f;
constexpr float kUpwardsModifier = 3.0f;
// A squared speed, so the limit is 0.00001 units per second; below it the velocity gives no usable
// direction to look along.
constexpr float kMinTurnSpeedSquared = 1e-10f;
}  // namespace

// Looks the body up on first use and keeps it, so Init does not depend on Start having run. Null
// without a Rigidbody, so callers check the result.
engine::Rigidbody* ProjectileScript::Rig() {
    if (!_rig) _rig = GetComponent<engine::Rigidbody>();
    return _rig.get();
}

// Outside rocket mode this push and the one in Start add up.
void ProjectileScript::Init(ProjectileInfo* projectileInfo, float impulse) {
    _projectileInfo = projectileInfo;
    if (engine::Rigidbody* rig = Rig()) rig->AddForce(transform()->forward() * impulse);
}

void ProjectileScript::Start() {
    if (!useConstantForce)
        if (engine::Rigidbody* rig = Rig()) rig->AddForce(transform()->forward() * force);
    // Upper limit on the shell's life: one that hits nothing is still removed.
    StartRoutine(DestroyTimer(despawnTime));
}

void ProjectileScript::FixedUpdate() {
    engine::Rigidbody* rig = Rig();
    if (!rig) return;
    const engine::Vector3 velocity = rig->velocity();
    // Turned before the rocket push below, which follows the forward axis. A shell at rest keeps
    // its last rotation.
    if (velocity.sqrMagnitude() >= kMinTurnSpeedSquared)
        transform()->SetRotation(engine::Quaternion::LookRotation(velocity));
    // The flag lets this run on one step only; otherwise every physics step would push again and
    // start another ExplodeSelf.
    if (useConstantForce && !hasStartedExplode) {
        rig->AddForce(transform()->forward() * constantForceSpeed);
        StartRoutine(ExplodeSelf());
        hasStartedExplode = true;
    }
}

engine::Routine ProjectileScript::DestroyTimer(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    engine::Destroy(gameObject());
}

engine::Routine ProjectileScript::ExplodeSelf() {
    co_await engine::WaitForSeconds{explodeAfter};
    // After a contact the effect has already been shown, so only the cleanup below is left.
    if (!hasCollided) SpawnExplosion(transform()->position(), transform()->rotation());
    Disarm();
    co_await engine::WaitForSeconds{destroyDelay};
    engine::Destroy(gameObject());
}

// Can run twice, on contact and again from ExplodeSelf; each step sets a fixed state, so the
// repeat does no harm.
void ProjectileScript::Disarm() {
    if (auto* mesh = GetComponent<engine::MeshRenderer>()) mesh->SetEnabled(false);
    if (engine::Rigidbody* rig = Rig()) rig->SetIsKinematic(true);
    if (auto* box = GetComponent<engine::BoxCollider>()) box->SetIsTrigger(true);
    if (usesParticles) {
        if (smokeParticles) smokeParticles->Stop();
        if (flameParticles) flameParticles->Stop();
    }
}

void ProjectileScript::SpawnExplosion(engine::Vector3 position, engine::Quaternion rotation) {
    if (explosionPrefab) engine::Instantiate(explosionPrefab, position, rotation);
}

void ProjectileScript::OnCollisionEnter(const engine::Collision& collision) {
    // Tested before anything changes, so touching the player leaves the shell armed and its
    // hasCollided flag clear.
    if (collision.transform && collision.transform->CompareTag("Player")) return;

    hasCollided = true;
    if (engine::Rigidbody* rig = Rig())
        rig->SetCollisionDetectionMode(engine::CollisionDetectionMode::ContinuousSpeculative);
    Disarm();
    StartRoutine(DestroyTimer(destroyDelay));

    // Without contact points the effect falls back to the shell's own position, facing back along
    // its flight.
    const engine::Vector3 point =
        collision.contacts.empty() ? transform()->position() : collision.contacts.front().point;
    const engine::Vector3 normal =
        collision.contacts.empty() ? -transform()->forward() : collision.contacts.front().normal;
    const engine::Quaternion facing = engine::Quaternion::LookRotation(normal);
    SpawnExplosion(point, facing);
    // A target knocked down by this direct hit gets a second effect. This must come before the
    // sweep below, which may reach the same target and would mark it as hit first, making
    // HitTarget return false here.
    if (collision.gameObject && collision.gameObject->CompareTag("Target") &&
        PropHits::HitTarget(collision.gameObject))
        SpawnExplosion(point, facing);

    DamageAndPushAround(transform()->position());
}

// Push, damage and prop reaction are decided separately for each collider, so a body without a
// damage handler is still pushed and a prop without a body is still set off.
void ProjectileScript::DamageAndPushAround(engine::Vector3 centre) {
    engine::Physics::OverlapSphere(centre, radius, overlaps_);
    for (engine::Collider* collider : overlaps_) {
        if (!collider || collider->CompareTag("Player")) continue;
        if (engine::Rigidbody* body = collider->attachedRigidbody())
            body->AddExplosionForce(power * kPowerScale, centre, radius, kUpwardsModifier);
        DamageHandler* handler = collider->GetComponent<DamageHandler>();
        // Spares the shooter's handler from damage only; the push above does not look at it.
        // Without projectile info nobody is damaged. The damage is the full amount anywhere within
        // the radius, with no falloff.
        if (handler && _clientDamageHandler != handler && _projectileInfo)
            handler->TakeDamage(_projectileInfo->Damage());
        PropHits::HitByTag(collider->gameObject());
    }
    // The member vector is reused between sweeps; clearing it keeps no raw collider pointers past
    // this call.
    overlaps_.clear();
}

}  // namespace Vellorin::Skelvane::Legacy

ENGINE_REGISTER(Vellorin::Skelvane::Legacy::ProjectileScript, "Vellorin.Skelvane.Legacy.ProjectileScript") {
    using Vellorin::Skelvane::Legacy::ProjectileScript;
    r.Field("useConstantForce", &ProjectileScript::useConstantForce);
    r.Field("constantForceSpeed", &ProjectileScript::constantForceSpeed);
    r.Field("explodeAfter", &ProjectileScript::explodeAfter);
    r.Field("hasStartedExplode", &ProjectileScript::hasStartedExplode);
    r.Field("hasCollided", &ProjectileScript::hasCollided);
    r.Field("explosionPrefab", &ProjectileScript::explosionPrefab);
    r.Field("force", &ProjectileScript::force);
    r.Field("despawnTime", &ProjectileScript::despawnTime);
    r.Field("radius", &ProjectileScript::radius);
    r.Field("power", &ProjectileScript::power);
    r.Field("usesParticles", &ProjectileScript::usesParticles);
    r.Field("smokeParticles", &ProjectileScript::smokeParticles);
    r.Field("flameParticles", &ProjectileScript::flameParticles);
    r.Field("destroyDelay", &ProjectileScript::destroyDelay);
    r.Field("_projectileInfo", &ProjectileScript::_projectileInfo);
    r.Field("_clientDamageHandler", &ProjectileScript::_clientDamageHandler);
    r.Field("_rig", &ProjectileScript::_rig);
}
