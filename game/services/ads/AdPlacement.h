#pragma once
// Which place in the game asked for an ad. Stored with each request for the analytics reports.

#include "engine/core/EnumInfo.h"

enum class AdPlacement {
    Undefined = 0,
    AppStart = 1,
    GameSceneStart = 2,
    NoMoney = 3,
    StoryLevelStart = 4,
    BoostClaimAll = 5,
    Revive = 6,
    WeaponOnStart = 7,
    WeaponOnRespawn = 8,
    RocketLauncherButton = 9,
    GrenadeLauncherButton = 10,
    GrenadeButton = 11,
    MenuLoaded = 12,
    Timer = 13,
    UnlockNextbot = 14,
    UnlockAgentMode = 15,
    UnlockToiletMode = 16,
    UnlockSpawnItem = 17,
    RemoveAllWandMeButton = 18,
    SandboxStart = 19,
    AppResume = 20,
    WeaponPickUp = 21,
    SitInCar = 22,
    SiegeHealBase = 23,
    SiegeIncreaseUnitsCapacity = 24,
};
ENGINE_DECLARE_ENUM(AdPlacement);
