#pragma once
// The shooter's target search: the nearest chaseable live target of the other side, measured from the
// shooter's own aim point.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/combat/CombatTarget.h"

namespace Scripts::NPC::Shooter {

class CombatTargetFinder : public engine::Behaviour {
    ENGINE_CLASS(CombatTargetFinder, engine::Behaviour)

  public:
    engine::Ref<CombatTarget> selfCombatTarget;  // content

    // Null when no target qualifies or the own target is not set.
    CombatTarget* GetNearestChaseableTarget() const;
};

}  // namespace Scripts::NPC::Shooter
