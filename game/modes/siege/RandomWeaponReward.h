#pragma once
// A siege reward that arms the player with a random weapon of its options, never the one in hand.

#include <vector>

#include "engine/core/Ref.h"
#include "game/modes/siege/SiegeReward.h"
#include "game/player/kit/WeaponInfo.h"

class RandomWeaponReward : public SiegeReward {
    ENGINE_CLASS(RandomWeaponReward, SiegeReward)

  public:
    // Content.
    std::vector<engine::Ref<WeaponInfo>> weaponOptions;

  protected:
    void ReceiveReward() override;
};
