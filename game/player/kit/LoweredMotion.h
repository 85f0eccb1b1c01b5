#pragma once
// Moves the weapon to its lowered pose while the lowering relay says it is lowered.

#include "engine/core/Ref.h"
#include "game/player/kit/LowerData.h"
#include "game/player/kit/Motion.h"
#include "game/player/kit/MotionType.h"
#include "game/player/kit/Spring.h"

namespace Vellorin::Skelvane {

class CharacterBehaviour;
class InventoryBehaviour;
class LowerWeapon;

class LoweredMotion : public Motion {
    ENGINE_CLASS(LoweredMotion, Motion)

  public:
    engine::Ref<LowerWeapon> lowerWeapon;
    engine::Ref<CharacterBehaviour> characterBehaviour;
    engine::Ref<InventoryBehaviour> inventoryBehaviour;

    void Tick() override;
    engine::Vector3 GetLocation() override;
    engine::Vector3 GetEulerAngles() override;

  private:
    Spring loweredSpringLocation;
    Spring loweredSpringRotation;
    engine::Ref<LowerData> lowerData;
};

}  // namespace Vellorin::Skelvane
