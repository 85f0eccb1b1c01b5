#pragma once
// A bullet of the NPC weapons: launched along its forward axis, flown by physics, and spent on the first
// thing it touches, which takes the projectile's damage when that collider's own object has a damage
// handler. It has no lifetime of its own.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

class ProjectileInfo;

namespace engine {
class Rigidbody;
}

namespace MyWeapon {

class MyProjectile : public engine::Behaviour {
    ENGINE_CLASS(MyProjectile, engine::Behaviour)

  public:
    // Content: the effect left where the projectile hits; optional.
    engine::Ref<engine::GameObject> _impactFxPrefab;

    void SetTransform(engine::Vector3 position, engine::Quaternion direction);
    void Init(ProjectileInfo* info, float impulse);

    ProjectileInfo* Info() const;

    // Seconds an impact effect stays before it is destroyed.
    static constexpr float ImpactFxLifetime = 3.0f;

  protected:
    void OnCollisionEnter(const engine::Collision& collision) override;

  private:
    engine::Rigidbody* Rig();

    engine::Ref<engine::Rigidbody> _rig;
    engine::Ref<ProjectileInfo> _info;
    bool _spent = false;  // a contact already landed; later contacts of the same step do nothing
};

}  // namespace MyWeapon
