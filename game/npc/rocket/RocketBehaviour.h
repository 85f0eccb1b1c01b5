#pragma once
// One rocket of a barrage: it climbs along its launch direction, picks the nearest target of the other
// side, fixes the ground point below it and dives there ever faster; on arrival, or on touching
// something of its trigger layers, it goes off.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/EventList.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"
#include "game/core/combat/CombatTarget.h"

class RocketBehaviour : public engine::Behaviour {
    ENGINE_CLASS(RocketBehaviour, engine::Behaviour)

  public:
    engine::Event<> OnTrigger;
    engine::Event<> OnDestroyEvent;
    engine::Event<> OnTargetSelected;

    // Content.
    float upFlyingDistance = 10;
    bool isAlly = false;  // the rocket belongs to the player's side and aims at the other side
    engine::Ease upFlyingEase = engine::Ease::OutQuad;
    float upFlyingSpeed = 10;
    float toTargetFlyingSpeed = 10;
    float toTargetFlyingAcceleration = 10;
    bool destroyOnTrigger = true;
    engine::LayerMask triggerOnCollisionMask;
    engine::LayerMask groundCollisionMask;
    engine::EventList<> onTrigger;

    engine::Vector3 GetTargetPosition() const { return _targetPosition; }
    CombatTarget* GetExcludeTarget() const { return _excludeTarget.get(); }

    // Straight up, excluding no target.
    void Launch();
    // Climbs along `direction`; the rockets never aim at or damage `excludeTarget`.
    void Launch(CombatTarget* excludeTarget, engine::Vector3 direction);

  protected:
    void OnTriggerEnter(engine::Collider* other) override;
    void OnDestroy() override;

  private:
    bool SelectTarget();
    engine::Routine FlyToTarget();
    void Trigger();

    engine::Ref<engine::Transform> _target;
    engine::Vector3 _targetPosition;
    engine::Vector3 _launchDirection;
    engine::Ref<CombatTarget> _excludeTarget;
    bool _spent = false;
};
