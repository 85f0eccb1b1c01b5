#pragma once
// The player's weapons: every WeaponBehaviour on this object or below it, in hierarchy order, with only the
// equipped one's object active. Equipping raises OnUnEquipEvent with the slot left (-1 the first time) and
// then OnEquipEvent with the new slot, after the new weapon's object is active.

#include <vector>

#include "engine/core/EventList.h"
#include "engine/core/Ref.h"
#include "game/player/kit/InventoryBehaviour.h"

namespace Vellorin::Skelvane {

class Inventory : public InventoryBehaviour {
    ENGINE_CLASS(Inventory, InventoryBehaviour)

  public:
    engine::EventList<int> OnUnEquipEvent;
    engine::EventList<int> OnEquipEvent;
    bool _equipRandomAtStart = false;
    bool _equipSpecificAtStart = false;
    int _specificWeaponIndex = 0;

    int GetLastIndex() override;
    int GetNextIndex() override;
    WeaponBehaviour* GetEquipped() override { return equipped.get(); }
    int GetEquippedIndex() override { return equippedIndex; }
    void Init(int equippedAtStart) override;
    WeaponBehaviour* Equip(int index) override;

  private:
    std::vector<engine::Ref<WeaponBehaviour>> weapons;
    engine::Ref<WeaponBehaviour> equipped;
    int equippedIndex = -1;
};

}  // namespace Vellorin::Skelvane
