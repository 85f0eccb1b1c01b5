#pragma once
// Sways the camera or the weapon with the look and movement input, shaped by the sway curves of the
// current stance and scaled by the equipped scope.

#include "engine/core/Ref.h"
#include "game/player/kit/FeelState.h"
#include "game/player/kit/Motion.h"
#include "game/player/kit/MotionType.h"
#include "game/player/kit/Spring.h"

namespace engine {
class Animator;
}

namespace Vellorin::Skelvane {

class CharacterBehaviour;
class FeelManager;
class InventoryBehaviour;

class SwayMotion : public Motion {
    ENGINE_CLASS(SwayMotion, Motion)

  public:
    engine::Ref<FeelManager> feelManager;
    engine::Ref<engine::Animator> characterAnimator;
    engine::Ref<InventoryBehaviour> inventoryBehaviour;
    engine::Ref<CharacterBehaviour> characterBehaviour;
    MotionType motionType = MotionType::Camera;

    void Tick() override;
    engine::Vector3 GetLocation() override;
    engine::Vector3 GetEulerAngles() override;

  private:
    Spring springLocation;
    Spring springRotation;
    FeelState feelState;
};

}  // namespace Vellorin::Skelvane
