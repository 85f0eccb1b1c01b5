#pragma once
// The kinds of camera rig a scene may hold; CamerasManager keeps one of them active.

#include <cstdint>
#include <string>

#include "engine/core/EnumInfo.h"

enum class GameCameraType : int32_t {
    Car = 0,
    Ragdoll = 1,
    Fps = 2,
    Driver = 3,
    TaxiClient = 4,
    Cutscene = 5,
    CarShowroom = 6,
};
ENGINE_DECLARE_ENUM(GameCameraType);

// The kind's name ("Fps"), or its number for a value outside the enumeration.
std::string GameCameraTypeName(GameCameraType type);
