#pragma once
// The nearest-target search written as the plain walk over the registry in registration order, with the
// skip tests in their documented order. Tests compare the holder's answers with it; the combat benchmark
// measures against it.

#include <limits>

#include "game/core/combat/CombatTarget.h"
#include "game/core/combat/CombatTargetsHolder.h"

namespace gametest {

inline CombatTarget* LinearNearestTarget(engine::Vector3 currentPosition, bool isTargetAllyToPlayer,
                                         const CombatTarget* clientTarget, bool shouldBeChaseable) {
    float bestDistance = std::numeric_limits<float>::infinity();
    CombatTarget* best = nullptr;
    for (const engine::Ref<CombatTarget>& ref : CombatTargetsHolder::Targets()) {
        CombatTarget* target = ref.get();
        if (target == clientTarget || !target) continue;
        if (!target->ShowInSearch()) continue;
        if (target->IsAlly() != isTargetAllyToPlayer) continue;
        if (target->IsUnavailable()) continue;
        if (shouldBeChaseable && !target->CanBeChased()) continue;
        engine::Vector3 p = target->Position();
        float dx = currentPosition.x - p.x;
        float dy = currentPosition.y - p.y;
        float dz = currentPosition.z - p.z;
        float distance = dx * dx + dy * dy + dz * dz;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = target;
        }
    }
    return best;
}

inline int LinearCount(bool isAllyToPlayer) {
    int count = 0;
    for (const engine::Ref<CombatTarget>& ref : CombatTargetsHolder::Targets())
        if (CombatTarget* t = ref.get(); t && t->IsAlly() == isAllyToPlayer && !t->IsUnavailable()) ++count;
    return count;
}

}  // namespace gametest
