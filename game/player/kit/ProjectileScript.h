#pragma once
// The kit's explosive shell. Pushed along its forward axis when launched (and again on its first frame,
// or once on its first physics step in rocket mode), it keeps its nose along its flight. On its first
// contact with anything but the player it explodes: an effect at the contact, an explosion force on every
// body within `radius`, the shell's damage on every damage handler there but the shooter's, and the props
// there set off. A rocket that touches nothing only shows its explosion after `explodeAfter` seconds.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/combat/DamageHandler.h"
#include "game/player/kit/IProjectile.h"
#include "game/player/kit/ProjectileInfo.h"

namespace engine {
class Collider;
}

namespace Vellorin::Skelvane::Legacy {

class ProjectileScript : public engine::Behaviour, public IProjectile {
    ENGINE_CLASS(ProjectileScript, engine::Behaviour)

  public:
    // Rocket mode: one push on the first physics step, then a self-explosion after `explodeAfter`.
    bool useConstantForce = false;
    float constantForceSpeed = 0;
    float explodeAfter = 0;
    bool hasStartedExplode = false;
    bool hasCollided = false;
    engine::Ref<engine::Transform> explosionPrefab;
    // Launch force on the first frame, outside rocket mode.
    float force = 5000.0f;
    float despawnTime = 30.0f;
    float radius = 50.0f;
    // The explosion force applied is power x 50.
    float power = 250.0f;
    bool usesParticles = false;
    engine::Ref<engine::ParticleSystem> smokeParticles;
    engine::Ref<engine::ParticleSystem> flameParticles;
    // Seconds between the explosion and the shell's removal.
    float destroyDelay = 0;
    engine::Ref<ProjectileInfo> _projectileInfo;
    engine::Ref<DamageHandler> _clientDamageHandler;
    engine::Ref<engine::Rigidbody> _rig;

    // Adds a force of `impulse` along the shell's forward axis.
    void Init(ProjectileInfo* projectileInfo, float impulse) override;
    void SetClientDamageHandler(DamageHandler* handler) override { _clientDamageHandler = handler; }

  protected:
    void Start() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

  private:
    engine::Rigidbody* Rig();
    engine::Routine DestroyTimer(float seconds);
    engine::Routine ExplodeSelf();
    // Hides the shell and stops it taking part in collisions while its effects play out.
    void Disarm();
    void SpawnExplosion(engine::Vector3 position, engine::Quaternion rotation);
    void DamageAndPushAround(engine::Vector3 centre);

    std::vector<engine::Collider*> overlaps_;
};

}  // namespace Vellorin::Skelvane::Legacy
