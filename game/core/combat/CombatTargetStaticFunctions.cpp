/*
 * Judges a target's validity and measures the gap between two targets from their current state,
 * without going through the registry.
 */
#include "game/core/combat/CombatTargetStaticFunctions.h"

#include <algorithm>

#include "engine/core/Ref.h"
#include "game/core/combat/CombatTarget.h"

bool CombatTargetStaticFunctions::IsValid(const CombatTarget* target) {
    // A pointer kept past its target's destruction reads as missing too.
    engine::Ref<CombatTarget> ref(const_cast<CombatTarget*>(target));
    return ref && !target->IsUnavailable() && target->ShowInSearch();
}

float CombatTargetStaticFunctions::DistanceTo(CombatTarget& selfTarget, CombatTarget& target) {
    float distance =
        engine::Vector3::Distance(selfTarget.AimTarget()->position(), target.AimTarget()->position());
    // Aim points 5 apart with radii of 0.5 each give 4; overlapping bodies would come out negative
    // and give 0.
    return std::max(distance - selfTarget.GetRadius() - target.GetRadius(), 0.0f);
}
