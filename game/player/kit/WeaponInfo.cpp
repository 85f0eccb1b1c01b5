/*
 * Registers the weapon data with its slot and projectile fields.
 */
#include "game/player/kit/WeaponInfo.h"

ENGINE_REGISTER(WeaponInfo, "WeaponInfo") {
    r.Field("_inventoryIndex", &WeaponInfo::_inventoryIndex);
    r.Field("_projectileInfo", &WeaponInfo::_projectileInfo);
}
