#pragma once
// What a boost improves: health, punch, kick, or one of the abilities with a weapon.

#include <cstdint>

#include "engine/core/EnumInfo.h"

enum class BoostTarget : int32_t {
    Heal = 0,
    MaxHP = 1,
    Punch = 2,
    Kick = 3,
    Bat = 4,
    Gun = 5,
    Splash = 6,
};
ENGINE_DECLARE_ENUM(BoostTarget);
