#pragma once
// A weapon's data as the game sees it: the character inventory slot that holds it and the projectile data
// its shots carry. Equipping and pickups find a weapon by its slot.
//
//   {"type": "WeaponInfo", "_inventoryIndex": 2, "_projectileInfo": {"asset":
//   "data/weapons/Rifle.asset.json"}}

#include "engine/core/Ref.h"
#include "engine/core/ScriptableObject.h"
#include "game/player/kit/ProjectileInfo.h"

class WeaponInfo : public engine::ScriptableObject {
    ENGINE_CLASS(WeaponInfo, engine::ScriptableObject)

  public:
    int _inventoryIndex = 0;
    engine::Ref<ProjectileInfo> _projectileInfo;

    int InventoryIndex() const { return _inventoryIndex; }
    ProjectileInfo* Projectile() const { return _projectileInfo.get(); }
};
