/*
 * Ties each PoolType value to its text name and supplies that name for messages.
 */
#include "game/core/pool/PoolType.h"

ENGINE_DEFINE_ENUM(PoolType, "PoolType", {{"AudioPlayer", 0}, {"Nextbot", 1}, {"Toilet", 2}})

std::string PoolTypeName(PoolType type) {
    if (const std::string* name = EngineEnumInfo(type).NameOf(int64_t(type))) return *name;
    return std::to_string(int64_t(type));
}
