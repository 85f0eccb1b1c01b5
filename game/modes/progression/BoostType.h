#pragma once
// How a boost of an ability target improves it: unlocking the ability, or one kind of weapon upgrade.

#include <cstdint>

#include "engine/core/EnumInfo.h"

enum class BoostType : int32_t {
    None = 0,
    Ability = 1,
    Power = 2,
    Cooldown = 3,
    Durability = 4,
    Range = 5,
};
ENGINE_DECLARE_ENUM(BoostType);
