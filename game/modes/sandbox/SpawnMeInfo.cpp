/*
 * Registers a spawnable item's fields and resolves its display name.
 */
#include "game/modes/sandbox/SpawnMeInfo.h"

#include "game/core/localization/LocalizationManager.h"

ENGINE_REGISTER(SpawnMeInfo, "SpawnMeInfo") {
    r.Field("_id", &SpawnMeInfo::_id);
    r.Field("_icon", &SpawnMeInfo::_icon);
    r.Field("_spawnHeightOffset", &SpawnMeInfo::_spawnHeightOffset);
    r.Field("_spawnRotationY", &SpawnMeInfo::_spawnRotationY);
    r.Field("_name", &SpawnMeInfo::_name);
    r.Field("_prefab", &SpawnMeInfo::_prefab);
}

// Looks the key up on every call and stores nothing, so callers should ask again after a language
// change.
std::string SpawnMeInfo::Name() const {
    return LocalizationManager::GetText(_name);
}
