/*
 * Registers a catalog tab and finds which of its types lists an item.
 */
#include "game/modes/sandbox/SpawnMeCategoryInfo.h"

ENGINE_REGISTER(SpawnMeCategoryInfo, "SpawnMeCategoryInfo") {
    r.Field("_icon", &SpawnMeCategoryInfo::_icon);
    r.Field("_types", &SpawnMeCategoryInfo::_types);
}

const SpawnMeTypeInfo* SpawnMeCategoryInfo::GetItemType(const SpawnMeInfo* item) const {
    for (const SpawnMeTypeInfo& type : _types)
        if (type.Contains(item)) return &type;
    // A found result points into _types, so changing that list can invalidate it.
    return nullptr;
}
