#pragma once
// Holds the camera or the weapon at the offset of the current stance (standing, crouching, aiming
// through the equipped scope, or running), plus the animator's action offset and the stance's extra offset.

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

class OffsetMotion : public Motion {
    ENGINE_CLASS(OffsetMotion, Motion)

  public:
    engine::Ref<FeelManager> feelManager;
    engine::Ref<engine::Animator> characterAnimator;
    engine::Ref<CharacterBehaviour> characterBehaviour;
    engine::Ref<InventoryBehaviour> inventoryBehaviour;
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
