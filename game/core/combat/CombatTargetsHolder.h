#pragma once
// The registry of enabled combat targets, answering the NPC code's two questions: how many live targets a
// side has, and which searchable live target of a side is nearest to a point.
//
// Besides the list in registration order, the holder keeps one array per side (also in registration
// order) with each target's transform and cached flags: "neither dead nor invulnerable" and "that, and
// toggled on". A target refreshes its flags inside every change of them (its toggle is heard before any
// other listener), so they are never stale. The search walks only the asked side and reads a target's
// transform only once its flags pass, so it reads far less memory than a walk of the whole list while
// giving the same answer: the same tests, and the first target at the smallest squared distance.
// Positions are read from the transforms at the time of the call, so moving targets are always seen
// where they are.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class CombatTarget;

class CombatTargetsHolder {
  public:
    CombatTargetsHolder() = delete;

    // Appends the target unless listed.
    static void Register(CombatTarget* target);
    static void Unregister(CombatTarget* target);

    // Listed targets of the side that are neither dead nor invulnerable (the toggle is not tested).
    static int GetCount(bool isAllyToPlayer);

    // The nearest target of the side to currentPosition by squared distance, skipping the client
    // target, targets toggled off, dead or invulnerable ones and, with shouldBeChaseable, those whose
    // chaser list is full. Ties go to the target registered first; nullptr when none qualifies.
    static CombatTarget* GetNearestTarget(engine::Vector3 currentPosition, bool isTargetAllyToPlayer,
                                          const CombatTarget* clientTarget, bool shouldBeChaseable);

    // Every listed target in registration order.
    static const std::vector<engine::Ref<CombatTarget>>& Targets();

    // Called by a target when its side, toggle, death or invulnerability changes.
    static void Refresh(CombatTarget* target);
};
