#pragma once
// The versus mode the player chose in the menu.

#include <cstdint>

#include "engine/core/EnumInfo.h"

enum class GameMode : int32_t { HUMAN = 0, NEXTBOT = 1, AGENTS = 2, TOILETS = 3 };
ENGINE_DECLARE_ENUM(GameMode);
