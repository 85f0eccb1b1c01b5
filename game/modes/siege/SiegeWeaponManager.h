#pragma once
// The player's weapons in the siege: arms the player with a reward weapon, and makes the weapon just put
// away reappear at the dedicated spawn point.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/modes/siege/SiegeWeaponSpawnPoint.h"
#include "game/player/kit/Inventory.h"
#include "game/player/kit/WeaponInfo.h"
#include "game/player/weapons/WeaponPickable.h"

class SiegeWeaponManager : public engine::Behaviour {
    ENGINE_CLASS(SiegeWeaponManager, engine::Behaviour)

  public:
    static engine::Ref<SiegeWeaponManager> Instance;

    // Content.
    engine::Ref<Vellorin::Skelvane::Inventory> inventory;
    std::vector<engine::Ref<WeaponPickable>> weapons;  // templates
    engine::Ref<SiegeWeaponSpawnPoint> siegeSpawnPoint;

    // The inventory's equipped slot (-1 with none or no inventory).
    int GetCurrentWeaponIndex() const;
    int GetPreviousWeaponIndex() const { return _previousWeaponIndex; }
    // Equips and shows the weapon; nothing for none or the one already in hand.
    void SetWeapon(WeaponInfo* info);

  protected:
    void Awake() override;

  private:
    void HandleUnEquip(int index);

    int _previousWeaponIndex = -1;
};
