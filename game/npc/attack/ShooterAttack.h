#pragma once
// An attack that shoots: the NPC weapon fires a burst at the target's aim point and its projectiles deal the
// damage. The attack lasts as long as the burst, and the cooldown is the weapon's rest after it. A target
// can be attacked only when the eyes see its aim point, within reach, through the obstacle layers.

#include "engine/core/LayerMask.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/npc/attack/Attack.h"
#include "game/npc/attack/Weapon.h"

namespace MyNpc {

class ShooterAttack : public Attack {
    ENGINE_CLASS(ShooterAttack, Attack)

  public:
    // Content.
    engine::Ref<MyWeapon::Weapon> _weapon;
    engine::Ref<engine::Transform> _eyesTransform;
    engine::LayerMask _visionObstaclesMask;

    MyWeapon::Weapon* Weapon() const { return _weapon.get(); }

    // In cooldown while the weapon is busy with a burst or resting after one.
    bool IsCooldown() const override;
    CombatTarget* AttackNearestTarget() override;
    bool CanAttackTarget(CombatTarget* target) override;
    // Stops the burst silently; the weapon's rest starts.
    void ForceStop() override;

  protected:
    void OnAttackEnd() override;
    void Update() override {}

  private:
    bool _isInit = false;  // subscribed to the weapon's end event
};

}  // namespace MyNpc
