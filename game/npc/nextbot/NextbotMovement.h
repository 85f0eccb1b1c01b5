#pragma once
// Moves a nextbot over the navigation mesh through the agent on the same object.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/nav/NavMeshAgent.h"

class NextbotMovement : public engine::Behaviour {
    ENGINE_CLASS(NextbotMovement, engine::Behaviour)

  public:
    void Warp(engine::Vector3 position);
    // Switches the agent on, lets it go and heads for position.
    void SetTarget(engine::Vector3 position);
    // Brakes the agent; it keeps its path.
    void Stop();
    // Switches the agent component off.
    void Disable();
    void SetSpeed(float speed);
    // The straight distance from here to target is at most maxDistance.
    bool IsTargetReached(engine::Vector3 target, float maxDistance) const;

  private:
    engine::NavMeshAgent* Navigation();

    engine::Ref<engine::NavMeshAgent> _navigation;
    bool _reportedMissing = false;
};
