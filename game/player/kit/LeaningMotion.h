#pragma once
// Leans the camera or the weapon along the equipped weapon's leaning curves, read at the animator's
// "Leaning Input" value.

#include "engine/core/Ref.h"
#include "game/player/kit/ACurves.h"
#include "game/player/kit/Motion.h"
#include "game/player/kit/MotionType.h"
#include "game/player/kit/Spring.h"

namespace engine {
class Animator;
}

namespace Vellorin::Skelvane {

class CharacterBehaviour;
class InventoryBehaviour;

class LeaningMotion : public Motion {
    ENGINE_CLASS(LeaningMotion, Motion)

  public:
    engine::Ref<InventoryBehaviour> inventoryBehaviour;
    engine::Ref<CharacterBehaviour> characterBehaviour;
    engine::Ref<engine::Animator> characterAnimator;
    MotionType motionType = MotionType::Camera;

    void Tick() override;
    engine::Vector3 GetLocation() override;
    engine::Vector3 GetEulerAngles() override;

  private:
    Spring springLocation;
    Spring springRotation;
    engine::Ref<ACurves> leaningCurves;
};

}  // namespace Vellorin::Skelvane
