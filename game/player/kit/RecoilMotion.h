#pragma once
// Kicks the camera or the weapon back along the equipped weapon's recoil curves, read at the number of
// shots in the current burst.

#include "engine/core/Ref.h"
#include "game/player/kit/ACurves.h"
#include "game/player/kit/Motion.h"
#include "game/player/kit/MotionType.h"
#include "game/player/kit/Spring.h"

namespace Vellorin::Skelvane {

class CharacterBehaviour;
class InventoryBehaviour;

class RecoilMotion : public Motion {
    ENGINE_CLASS(RecoilMotion, Motion)

  public:
    engine::Ref<InventoryBehaviour> inventoryBehaviour;
    engine::Ref<CharacterBehaviour> characterBehaviour;
    MotionType motionType = MotionType::Camera;

    void Tick() override;
    engine::Vector3 GetLocation() override;
    engine::Vector3 GetEulerAngles() override;

  private:
    Spring recoilSpringLocation;
    Spring recoilSpringRotation;
    engine::Ref<ACurves> recoilCurves;
};

}  // namespace Vellorin::Skelvane
