#pragma once
// The shooter's aiming and firing. Shots come on a fixed clock: every `shootingFrequency` seconds of game
// time a tick passes, and while shooting is on each tick turns the aiming rig's target to the current
// target's aim point and fires the kit weapon once. The clock runs whether or not the shooter shoots, so
// the first shot comes at the next tick after shooting starts. Shooting with no target (StartShootingAtAim)
// fires wherever the rig aims already.

#include "engine/anim/RigLayer.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/combat/CombatTarget.h"
#include "game/player/kit/Weapon.h"

namespace Scripts::NPC::Shooter {

class ShooterAim : public engine::Behaviour {
    ENGINE_CLASS(ShooterAim, engine::Behaviour)

  public:
    // Raised after each shot.
    engine::Event<> OnShoot;

    // Content.
    engine::Ref<engine::Transform> eyesPosition;
    engine::LayerMask obstaclesMask;
    float maxShootingAngle = 45;  // degrees off the eyes' forward direction
    float maxShootingDistance = 10;
    float shootingFrequency = 1;  // seconds between shots
    engine::Ref<Vellorin::Skelvane::Weapon> weapon;
    engine::Ref<engine::RigLayer> aimRig;
    engine::Ref<engine::Transform> kinematicAimTarget;

    float GetMaxShootingDistance() const { return maxShootingDistance; }
    bool GetIsShooting() const { return _isShooting; }
    CombatTarget* GetTarget() const { return _target.get(); }

    // The damage is the weapon's projectiles' own; an attack speed of 0 or less is refused (logged)
    // and the shot interval kept.
    void Init(float damage, float attackSpeed, float attackDistance);
    void StartShooting(CombatTarget* target);
    void StartShootingAtAim() { StartShooting(nullptr); }
    void StopShooting();

    // Within the eyes' cone and not hidden by another collider of the obstacle layers.
    bool TargetInSight(engine::Transform* target);

  protected:
    void Update() override;

  private:
    void SetRigWeight(float weight);
    void Shoot();

    float _timeSinceLastShot = 0;
    engine::Ref<CombatTarget> _target;
    bool _isShooting = false;
};

}  // namespace Scripts::NPC::Shooter
