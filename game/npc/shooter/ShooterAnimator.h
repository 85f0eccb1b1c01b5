#pragma once
// Drives the shooter's animator: the movement floats follow whether the navigation agent moves faster than
// `minMovingSpeed`, death sets the dead flag and every shot pulls the shoot trigger. The parameter names
// come from the content.

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Scripts::NPC::Shooter {

class ShooterContext;

class ShooterAnimator : public engine::Behaviour {
    ENGINE_CLASS(ShooterAnimator, engine::Behaviour)

  public:
    // Content.
    engine::Ref<ShooterContext> shooterContext;
    engine::Ref<engine::Animator> animator;
    std::string inputMagnitudeName;
    std::string forwardMovementName;
    std::string isDeadName;
    std::string shootTriggerName;
    float minMovingSpeed = 0.1f;

  protected:
    void Start() override;
    void Update() override;
};

}  // namespace Scripts::NPC::Shooter
