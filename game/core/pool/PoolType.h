#pragma once
// The kinds of objects the typed pools recycle.

#include <cstdint>
#include <string>

#include "engine/core/EnumInfo.h"

enum class PoolType : int32_t {
    AudioPlayer = 0,
    Nextbot = 1,
    Toilet = 2,
};
ENGINE_DECLARE_ENUM(PoolType);

// The value's name ("Nextbot"), or its number for a value outside the enumeration.
std::string PoolTypeName(PoolType type);
