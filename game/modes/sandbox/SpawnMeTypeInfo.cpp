/*
 * Binds the group's fields to their content names, resolves its caption through the localization
 * manager on each call, and tests membership by address.
 */
#include "game/modes/sandbox/SpawnMeTypeInfo.h"

#include "game/core/localization/LocalizationManager.h"

ENGINE_REGISTER_RECORD(SpawnMeTypeInfo, "SpawnMeTypeInfo") {
    r.Field("_nameLocKey", &SpawnMeTypeInfo::_nameLocKey);
    r.Field("_items", &SpawnMeTypeInfo::_items);
}

std::string SpawnMeTypeInfo::Name() const {
    return LocalizationManager::GetText(_nameLocKey);
}

bool SpawnMeTypeInfo::Contains(const SpawnMeInfo* item) const {
    // Null is refused up front because an unset entry would compare equal to it.
    if (!item) return false;
    for (const engine::Ref<SpawnMeInfo>& entry : _items)
        if (entry.get() == item) return true;
    return false;
}
