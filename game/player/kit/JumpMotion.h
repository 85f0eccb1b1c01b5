#pragma once
// Plays the current stance's jumping curves from the jump, then its falling curves; walking off an
// edge plays the falling curves from the moment the ground was left.

#include "engine/core/Ref.h"
#include "game/player/kit/ACurves.h"
#include "game/player/kit/Motion.h"
#include "game/player/kit/MotionType.h"
#include "game/player/kit/Spring.h"

namespace engine {
class Animator;
}

namespace Vellorin::Skelvane {

class FeelManager;
class MovementBehaviour;

class JumpMotion : public Motion {
    ENGINE_CLASS(JumpMotion, Motion)

  public:
    engine::Ref<FeelManager> feelManager;
    engine::Ref<MovementBehaviour> movementBehaviour;
    engine::Ref<engine::Animator> characterAnimator;
    MotionType motionType = MotionType::Camera;

    void Tick() override;
    engine::Vector3 GetLocation() override;
    engine::Vector3 GetEulerAngles() override;

  private:
    Spring springLocation;
    Spring springRotation;
    engine::Ref<ACurves> playedCurves;
};

}  // namespace Vellorin::Skelvane
