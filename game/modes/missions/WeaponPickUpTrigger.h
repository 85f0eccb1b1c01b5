#pragma once
// Fires when one weapon pickup of the level is picked up.

#include "engine/core/Ref.h"
#include "game/modes/missions/MyTrigger.h"
#include "game/player/weapons/WeaponPickable.h"

namespace MyMissions {

class WeaponPickUpTrigger : public MyTrigger {
    ENGINE_CLASS(WeaponPickUpTrigger, MyTrigger)

  public:
    engine::Ref<WeaponPickable> weaponPickable;  // content

  protected:
    void Init() override;
};

}  // namespace MyMissions
