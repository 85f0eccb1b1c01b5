#pragma once
// The kit's bullet. Launched at a fixed speed along its forward axis, it damages the damage handler of
// what it strikes, leaves an impact effect picked by the struck surface's tag ("Blood" effects stick to
// what was hit, "Metal", "Dirt" and "Concrete" ones stay in the world), sets off shootable props, and is
// destroyed on impact or after a random delay. Other bullets, objects marked PassesProjectilesThrough and
// its own shooter are flown through.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/combat/DamageHandler.h"
#include "game/player/kit/IProjectile.h"
#include "game/player/kit/ProjectileInfo.h"

namespace Vellorin::Skelvane::Legacy {

class Projectile : public engine::Behaviour, public IProjectile {
    ENGINE_CLASS(Projectile, engine::Behaviour)

  public:
    // Lifetime in seconds from the first frame.
    float destroyAfter = 0;
    bool destroyOnImpact = false;
    // Range of the delay before destruction after a hit, when not destroyed on impact.
    float minDestroyTime = 0;
    float maxDestroyTime = 0;
    std::vector<engine::Ref<engine::Transform>> bloodImpactPrefabs;
    std::vector<engine::Ref<engine::Transform>> metalImpactPrefabs;
    std::vector<engine::Ref<engine::Transform>> dirtImpactPrefabs;
    std::vector<engine::Ref<engine::Transform>> concreteImpactPrefabs;
    // When off, the bullet passes through the player character's collider.
    bool enablePlayerCollision = false;
    engine::Ref<engine::Rigidbody> _rig;
    engine::Ref<ProjectileInfo> _projectileInfo;
    engine::Ref<DamageHandler> _clientDamageHandler;

    // Sets the bullet's speed to `impulse` along its forward axis.
    void Init(ProjectileInfo* projectileInfo, float impulse) override;
    void SetClientDamageHandler(DamageHandler* handler) override { _clientDamageHandler = handler; }

  protected:
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

  private:
    engine::Rigidbody* Rig();
    engine::Routine DestroyAfter(float seconds);
    // One effect drawn from `prefabs` at the bullet, looking along `normal`, under `parent` when given.
    void SpawnImpact(const std::vector<engine::Ref<engine::Transform>>& prefabs, engine::Vector3 normal,
                     engine::Transform* parent);
};

}  // namespace Vellorin::Skelvane::Legacy
