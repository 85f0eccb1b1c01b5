/*
 * Turns game time into shots and answers whether a target can be seen. Update counts the time and
 * calls Shoot at a tick; StartShooting and StopShooting fire nothing themselves, they set the
 * flag, the target and the rig weight that the next tick will find. TargetInSight stands apart
 * from that clock: it changes nothing, looks only at angle and obstacles, and leaves the distance
 * limit to its caller, who reads it through GetMaxShootingDistance.
 */
#include "game/npc/shooter/ShooterAim.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/log/Debug.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"

namespace Scripts::NPC::Shooter {

ENGINE_REGISTER(ShooterAim, "_Scripts.NPC.Shooter.ShooterAim") {
    r.Field("eyesPosition", &ShooterAim::eyesPosition);
    r.Field("obstaclesMask", &ShooterAim::obstaclesMask);
    r.Field("maxShootingAngle", &ShooterAim::maxShootingAngle);
    r.Field("maxShootingDistance", &ShooterAim::maxShootingDistance);
    r.Field("shootingFrequency", &ShooterAim::shootingFrequency);
    r.Field("weapon", &ShooterAim::weapon);
    r.Field("aimRig", &ShooterAim::aimRig);
    r.Field("kinematicAimTarget", &ShooterAim::kinematicAimTarget);
    r.Handler("StartShootingAtAim", &ShooterAim::StartShootingAtAim);
    r.Handler("StopShooting", &ShooterAim::StopShooting);
}

namespace {

// Degrees between two directions; 0 when either is (almost) zero.
float AngleBetween(engine::Vector3 a, engine::Vector3 b) {
    const float lengths = a.magnitude() * b.magnitude();
    if (lengths < 1e-15f) return 0;
    // Rounding can push the quotient slightly past 1, for which acos gives NaN; the clamp keeps it
    // in range.
    const float cosine = std::clamp(engine::Vector3::Dot(a, b) / lengths, -1.0f, 1.0f);
    return std::acos(cosine) * 57.29578f;
}

}  // namespace

void ShooterAim::Init(float /*damage*/, float attackSpeed, float attackDistance) {
    maxShootingDistance = attackDistance;
    // The interval is the inverse of the speed: an attack speed of 4 gives a shot every 0.25
    // seconds.
    if (attackSpeed > 0)
        shootingFrequency = 1.0f / attackSpeed;
    else
        engine::Debug::LogError("ShooterAim on '{}' was given an attack speed of {}; it must be above 0",
                                gameObject()->name(), attackSpeed);
}

// Calling this again while shooting only swaps the target. The clock is left alone, so
// ShootingState can call it at every tick without delaying or adding shots.
void ShooterAim::StartShooting(CombatTarget* target) {
    _isShooting = true;
    _target = target;
    SetRigWeight(1);
}

void ShooterAim::StopShooting() {
    _isShooting = false;
    _target.reset();
    SetRigWeight(0);
}

void ShooterAim::SetRigWeight(float weight) {
    if (engine::RigLayer* rig = aimRig.get()) rig->weight = weight;
}

void ShooterAim::Update() {
    _timeSinceLastShot += engine::Time::deltaTime();
    if (_timeSinceLastShot < shootingFrequency) return;
    // The excess is dropped, not carried over: with an interval of 1 and frames of 0.3 seconds the
    // tick comes at 1.2, and counting starts again from 0.
    _timeSinceLastShot = 0;
    if (_isShooting) Shoot();
}

void ShooterAim::Shoot() {
    if (CombatTarget* target = _target.get())
        if (engine::Transform* aimPoint = kinematicAimTarget.get())
            aimPoint->SetPosition(target->AimTarget()->position());
    if (Vellorin::Skelvane::Weapon* gun = weapon.get()) gun->Fire(1.0f);
    OnShoot.Invoke();
}

bool ShooterAim::TargetInSight(engine::Transform* target) {
    engine::Transform* eyes = eyesPosition.get();
    if (!eyes) {
        engine::Debug::LogError("ShooterAim on '{}' has no eyesPosition to look from", gameObject()->name());
        return false;
    }
    if (!target) return false;
    const engine::Vector3 from = eyes->position();
    const engine::Vector3 toTarget = target->position() - from;
    // The limit applies to either side of forward, so 45 makes a cone 90 degrees wide.
    if (AngleBetween(eyes->forward(), toTarget) > maxShootingAngle) return false;

    const float distance = toTarget.magnitude();
    // The eyes inside the target: nothing can stand between them.
    if (distance <= 0) return true;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(from, toTarget / distance, hit, distance, obstaclesMask)) return true;
    // The ray ends at the target's position, so nothing behind it counts. A hit still means sight
    // if the collider sits on the target's own object; one on its parent or child does not match.
    return hit.collider && hit.collider->gameObject()->transform() == target;
}

}  // namespace Scripts::NPC::Shooter
