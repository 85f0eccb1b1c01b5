#pragma once
// The feel of the camera or of the arms and weapon: one state per stance, chosen from the arms'
// animator.

#include "engine/core/ScriptableObject.h"
#include "game/player/kit/FeelState.h"

namespace engine {
class Animator;
}

namespace Vellorin::Skelvane {

class Feel : public engine::ScriptableObject {
    ENGINE_CLASS(Feel, engine::ScriptableObject)

  public:
    FeelState standing;
    FeelState crouching;
    FeelState aiming;
    FeelState running;

    const FeelState& Standing() const { return standing; }
    const FeelState& Crouching() const { return crouching; }
    const FeelState& Aiming() const { return aiming; }
    const FeelState& Running() const { return running; }

    // Running wins over aiming, aiming over crouching; standing otherwise (also without an animator).
    const FeelState& GetState(const engine::Animator* characterAnimator) const;
};

}  // namespace Vellorin::Skelvane
