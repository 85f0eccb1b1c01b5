/*
 * Pairs each camera kind with its text name; the numbers here must match the enumeration, because
 * names are looked up by number.
 */
#include "game/core/GameCameraType.h"

ENGINE_DEFINE_ENUM(GameCameraType, "GameCameraType",
                   {{"Car", 0},
                    {"Ragdoll", 1},
                    {"Fps", 2},
                    {"Driver", 3},
                    {"TaxiClient", 4},
                    {"Cutscene", 5},
                    {"CarShowroom", 6}})

std::string GameCameraTypeName(GameCameraType type) {
    if (const std::string* name = EngineEnumInfo(type).NameOf(int64_t(type))) return *name;
    // A value of 9, for example, gives "9".
    return std::to_string(int64_t(type));
}
