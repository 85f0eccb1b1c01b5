#pragma once
// Something NPCs may attack or chase: the player avatars, allies, agents, nextbots, toilets, fighters.
// While its component is enabled the target is listed in CombatTargetsHolder; its toggle state says
// whether the nearest-target search may find it (off until its first frame). It belongs to the player's
// side or the other side, follows its pool's death and reset, and may cap its chasers.

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/core/combat/Chaser.h"
#include "game/core/combat/CombatTargetsHolder.h"
#include "game/core/combat/DamageHandler.h"
#include "game/core/combat/HealthController.h"
#include "game/core/state/AToggleableEnabled.h"

class CombatTarget : public AToggleableEnabled {
    ENGINE_CLASS(CombatTarget, AToggleableEnabled)

  public:
    CombatTarget();

    // Content (and _isAlly below, which only SetIsAlly changes so the registry can follow).
    engine::Ref<engine::Transform> _aimTarget;
    float _radius = 0.5f;  // body radius, taken off distances between targets
    bool hasMaxChasers = false;
    int maxChasers = 0;
    engine::Ref<DamageHandler> _damageHandler;

    bool ShowInSearch() const { return IsEnabled(); }
    bool IsAlly() const { return _isAlly; }
    float GetRadius() const { return _radius; }
    // Dead or invulnerable.
    bool IsUnavailable() const { return _isDead || _isInvulnerable; }
    bool IsDead() const { return _isDead; }
    bool IsInvulnerable() const { return _isInvulnerable; }

    // World position of the target's own transform (not of the aim point).
    engine::Vector3 Position() { return TargetTransform()->position(); }
    engine::Transform* AimTarget();
    engine::Transform* TargetTransform();
    // _damageHandler, else the first DamageHandler on this object or below it (cached).
    DamageHandler* GetDamageHandler();

    bool CanBeChased() const { return !hasMaxChasers || int(_chasers.size()) < maxChasers; }
    // Ignored for a missing chaser, a full list or a chaser already listed.
    void AddChaser(Chaser* chaser);
    void RemoveChaser(Chaser* chaser);
    int chaserCount() const { return int(_chasers.size()); }

    void SetCustomDamageHandler(DamageHandler* damageHandler) { _damageHandler = damageHandler; }
    void SetInvulnerable(bool invulnerable);
    void SetIsAlly(bool isAlly);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void FirstFrameStep() override;

  private:
    friend class CombatTargetsHolder;

    bool _isAlly = false;  // content: on the player's side

    void HandleToggled(bool) { CombatTargetsHolder::Refresh(this); }
    void OnPoolDeath();
    void OnPoolReset();

    engine::Ref<HealthController> _health;
    engine::Ref<engine::Transform> _trns;
    bool _isDead = false;
    bool _isInvulnerable = false;
    std::vector<engine::Ref<Chaser>> _chasers;

    // The holder's bookkeeping: registration order (0 while not listed).
    uint64_t _registryOrder = 0;
};
