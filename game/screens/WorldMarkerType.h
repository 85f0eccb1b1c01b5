#pragma once
// The kinds of on-screen world markers; each kind has its icon, colour and size in the markers table.

#include "engine/core/EnumInfo.h"

enum class WorldMarkerType { DefaultTarget = 0 };
ENGINE_DECLARE_ENUM(WorldMarkerType);
