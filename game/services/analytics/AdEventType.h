#pragma once
// A moment in an ad's life that the ads manager reports to the analytics manager.

#include "engine/core/EnumInfo.h"

enum class AdEventType { Requested = 0, Shown = 1 };
ENGINE_DECLARE_ENUM(AdEventType);
