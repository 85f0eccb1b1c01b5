#pragma once
// The wand's tool modes. The wand stores the chosen one; none of its operations depends on it yet.

#include "engine/core/EnumInfo.h"

enum class WandMode { Teleport = 0, Upscale = 1, Downscale = 2, Explosion = 3 };
ENGINE_DECLARE_ENUM(WandMode);
