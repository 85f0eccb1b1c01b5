#pragma once
// How an NPC moves, as its behaviour states drive it: towards a point, turning on the spot, stopping. The
// behaviours see only this base, so an NPC may walk the navigation mesh or never move at all.

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

class CombatTarget;

namespace MyNpc {

class Movement : public engine::Behaviour {
    ENGINE_CLASS(Movement, engine::Behaviour)

  public:
    virtual void Warp(engine::Vector3 position) = 0;
    virtual void SetTarget(engine::Vector3 target) = 0;
    virtual void RotateTo(engine::Vector3 target) = 0;
    virtual void Stop() = 0;
    virtual void Disable() = 0;
    virtual void SetSpeed(float speed) = 0;
    virtual void SetStopDistance(float distance) = 0;
    virtual bool IsTargetReached(engine::Vector3 target, float maxDistance) = 0;
    virtual bool IsTargetReached(CombatTarget* target, float maxDistance) = 0;
    virtual engine::Vector3 GetRandomPoint(float radius) = 0;
    virtual bool CanReachCurrentTarget() = 0;
};

}  // namespace MyNpc
