#pragma once
// What happened to a level's boss: its cage opened, or it was killed.

#include "engine/core/EnumInfo.h"

enum class BossEventType { Released = 0, Killed = 1 };
ENGINE_DECLARE_ENUM(BossEventType);
