#pragma once
// The movement of an NPC that never moves: every command does nothing and no target is ever reached, so a
// combat behaviour with it never attacks.

#include "game/npc/attack/Movement.h"

namespace MyNpc {

class StaticMovement : public Movement {
    ENGINE_CLASS(StaticMovement, Movement)

  public:
    void Warp(engine::Vector3) override {}
    void SetTarget(engine::Vector3) override {}
    void RotateTo(engine::Vector3) override {}
    void Stop() override {}
    void Disable() override {}
    void SetSpeed(float) override {}
    void SetStopDistance(float) override {}
    bool IsTargetReached(engine::Vector3, float) override { return false; }
    bool IsTargetReached(CombatTarget*, float) override { return false; }
    engine::Vector3 GetRandomPoint(float) override { return transform()->position(); }
    bool CanReachCurrentTarget() override { return true; }
};

}  // namespace MyNpc
