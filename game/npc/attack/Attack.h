#pragma once
// An NPC's attack: finds the nearest living target of the other side in the combat-target registry, hits
// it at once through its damage handler, then cools down for 1 / attack speed seconds of game time. The
// behaviours ask it for targets, reach and cooldown and listen to AttackEndEvent to leave their attack
// state.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class CombatTarget;

namespace MyNpc {

class Attack : public engine::Behaviour {
    ENGINE_CLASS(Attack, engine::Behaviour)

  public:
    // Content.
    bool _isAlly = false;  // fights for the player: attacks the player's enemies, else the player's side
    float _attackDamage = 0;
    float _attackDistance = 0;
    float _attackSpeed = 1;   // attacks per second
    float _visionRadius = 0;  // 0 or less: unlimited

    // Raised at the end of every attack and on a forced stop.
    engine::Event<> AttackEndEvent;

    void Init(float damage, float speed, float distance);
    void SetIsAlly(bool isAlly) { _isAlly = isAlly; }
    float Damage() const { return _attackDamage; }
    float AttackDistance() const { return _attackDistance; }

    virtual bool IsCooldown() const { return _isCooldown; }
    virtual CombatTarget* GetNearestTarget();
    virtual bool IsTargetInAttackRange(engine::Transform* target);
    virtual bool IsTargetInVisionRange(engine::Transform* target);
    virtual bool CanAttackTarget(CombatTarget* target);
    // Hits the nearest target (when there is one) and ends the attack; returns the target or null.
    virtual CombatTarget* AttackNearestTarget();
    virtual void ForceStop();
    virtual void Disable() {}

  protected:
    virtual void OnAttackEnd();
    void CallAttackEndEvent() { AttackEndEvent.Invoke(); }
    void Update() override;

    engine::Transform* Trns();

  private:
    void SetCooldown();

    bool _isCooldown = false;
    float _cooldownTimer = 0;
    engine::Ref<engine::Transform> _trns;
};

}  // namespace MyNpc
