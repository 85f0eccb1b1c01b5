#pragma once
// The play events the game sends; each goes out under its value's name.

#include "engine/core/EnumInfo.h"

enum class CustomAnalyticsEvents {
    PlayGameMode = 0,
    PlaySandbox = 1,
    PlayStoryMode = 2,
    PlayTutorialMode = 3,
    PlayTowerDefence = 4
};
ENGINE_DECLARE_ENUM(CustomAnalyticsEvents);
