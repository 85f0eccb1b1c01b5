/*
 * Polls the isHit flag and, while it is set, pushes and spins the tank, plays flame and smoke and
 * raises the pitch of the flame sound. The first such frame also starts the explosion routine,
 * which waits explosionTimer seconds, leaves the wreck, pushes nearby bodies, sets off tagged
 * tanks and barrels, spawns the explosion and destroys the tank. Nothing here clears isHit, so the
 * burn runs on to the explosion.
 */
#include "game/player/kit/GasTankScript.h"

#include <algorithm>

#include "engine/core/Instantiate.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/player/kit/ExplosiveBarrelScript.h"
#include "game/player/kit/PropHits.h"

namespace Vellorin::Skelvane::Legacy {

ENGINE_REGISTER(GasTankScript, "Vellorin.Skelvane.Legacy.GasTankScript") {
    r.Field("isHit", &GasTankScript::isHit);
    r.Field("explosionPrefab", &GasTankScript::explosionPrefab);
    r.Field("destroyedGasTankPrefab", &GasTankScript::destroyedGasTankPrefab);
    r.Field("explosionTimer", &GasTankScript::explosionTimer);
    r.Field("rotationSpeed", &GasTankScript::rotationSpeed);
    r.Field("maxRotationSpeed", &GasTankScript::maxRotationSpeed);
    r.Field("moveSpeed", &GasTankScript::moveSpeed);
    r.Field("audioPitchIncrease", &GasTankScript::audioPitchIncrease);
    r.Field("explosionRadius", &GasTankScript::explosionRadius);
    r.Field("explosionForce", &GasTankScript::explosionForce);
    r.Field("lightObject", &GasTankScript::lightObject);
    r.Field("flameParticles", &GasTankScript::flameParticles);
    r.Field("smokeParticles", &GasTankScript::smokeParticles);
    r.Field("flameSound", &GasTankScript::flameSound);
    r.Field("impactSound", &GasTankScript::impactSound);
}

void GasTankScript::Start() {
    // Dark until the tank is hit; Update raises the intensity when the burn begins.
    if (lightObject) lightObject->intensity = 0;
    // Drawn once, so the tank keeps the same roll direction and rate throughout its burn. The sign
    // gives the direction.
    randomValue = float(engine::Random::Range(-50, 50));
}

void GasTankScript::OnCollisionEnter(const engine::Collision&) {
    if (impactSound) impactSound->Play();
}

void GasTankScript::Update() {
    if (!isHit) return;
    const float dt = engine::Time::deltaTime();
    // Climbs by 1 for each second of burning until it reaches maxRotationSpeed: with a maximum of
    // 10, it is 3 after three seconds.
    randomRotationValue = std::min(randomRotationValue + dt, maxRotationSpeed);
    // The force acts along the tank's own down axis, so the thrust turns with the tank as it
    // spins.
    if (auto* body = GetComponent<engine::Rigidbody>())
        body->AddRelativeForce(engine::Vector3::down() * (moveSpeed * 50 * dt));
    transform()->Rotate({randomRotationValue, 0, randomValue * rotationSpeed * dt});
    if (flameParticles) flameParticles->Play();
    if (smokeParticles) smokeParticles->Play();
    if (flameSound) {
        // The pitch rises on every burning frame, by audioPitchIncrease per second, while the
        // sound itself is started only on the first.
        flameSound->SetPitch(flameSound->pitch() + audioPitchIncrease * dt);
        if (!audioHasPlayed) flameSound->Play();
    }
    audioHasPlayed = true;
    if (!routineStarted) {
        // Set once and never reset here, so later burning frames do not start a second explosion.
        routineStarted = true;
        StartRoutine(Explode());
        if (lightObject) lightObject->intensity = 3;
    }
}

engine::Routine GasTankScript::Explode() {
    co_await engine::WaitForSeconds{explosionTimer};
    // Position and rotation are taken after the wait, because the tank has been flying about in
    // the meantime. The wreck and the explosion share them.
    engine::Transform* self = transform();
    const engine::Vector3 position = self->position();
    const engine::Quaternion rotation = self->rotation();
    if (destroyedGasTankPrefab) engine::Instantiate(destroyedGasTankPrefab.get(), position, rotation);
    for (engine::Collider* hit : engine::Physics::OverlapSphere(position, explosionRadius)) {
        if (engine::Rigidbody* body = hit->attachedRigidbody())
            body->AddExplosionForce(explosionForce * 50, position, explosionRadius);
        engine::GameObject* object = hit->gameObject();
        // The tank's own collider can lie in the sphere; it is already exploding and needs no
        // further hit.
        if (object == gameObject()) continue;
        if (object->CompareTag("GasTank")) {
            // Only the flag is set, so the neighbour starts burning in its own Update and explodes
            // after its own explosionTimer. A row of tanks goes up one after another rather than
            // all at once.
            if (auto* tank = object->GetComponent<GasTankScript>()) tank->isHit = true;
        } else if (object->CompareTag("ExplosiveBarrel")) {
            PropHits::ExplodeBarrel(object);
        }
    }
    if (explosionPrefab) engine::Instantiate(explosionPrefab.get(), position, rotation);
    engine::Destroy(gameObject());
}

}  // namespace Vellorin::Skelvane::Legacy
