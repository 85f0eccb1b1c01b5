#pragma once
// Movement over the baked navigation mesh through the navigation agent on the same object.

#include "engine/core/Ref.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/npc/attack/Movement.h"

namespace MyNpc {

class NavigationMovement : public Movement {
    ENGINE_CLASS(NavigationMovement, Movement)

  public:
    void Warp(engine::Vector3 position) override;
    // Switches the agent on and sends it there.
    void SetTarget(engine::Vector3 target) override;
    // Faces the target about the vertical axis only.
    void RotateTo(engine::Vector3 target) override;
    // Brakes the agent when it is switched on; otherwise nothing.
    void Stop() override;
    // Switches the agent off; SetTarget or EnableNavigation switch it on again.
    void Disable() override;
    void EnableNavigation();
    void SetSpeed(float speed) override;
    void SetStopDistance(float distance) override;
    bool IsTargetReached(engine::Vector3 target, float maxDistance) override;
    // Measured to the target's own transform, with its body radius added to the reach.
    bool IsTargetReached(CombatTarget* target, float maxDistance) override;
    // A point of the mesh near a random point within radius on the NPC's level.
    engine::Vector3 GetRandomPoint(float radius) override;
    bool CanReachCurrentTarget() override;
    float GetMovingVelocity();

  private:
    engine::NavMeshAgent* Navigation();

    engine::Ref<engine::NavMeshAgent> _navigation;
};

}  // namespace MyNpc
