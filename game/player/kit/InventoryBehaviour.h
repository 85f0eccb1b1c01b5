#pragma once
// The abstract weapon inventory: the weapons held below the player's weapon holder, one equipped at a
// time. `Inventory` is its one concrete class.

#include "engine/core/Behaviour.h"

namespace Vellorin::Skelvane {

class WeaponBehaviour;

class InventoryBehaviour : public engine::Behaviour {
    ENGINE_CLASS(InventoryBehaviour, engine::Behaviour)

  public:
    // The slot before the equipped one, wrapping to the last slot.
    virtual int GetLastIndex() = 0;
    // The slot after the equipped one, wrapping to 0.
    virtual int GetNextIndex() = 0;
    // Null while nothing is equipped.
    virtual WeaponBehaviour* GetEquipped() = 0;
    // -1 while nothing is equipped.
    virtual int GetEquippedIndex() = 0;
    // Collects the weapons, hides them all and equips the starting slot.
    virtual void Init(int equippedAtStart) = 0;
    // Equips `index` and returns the equipped weapon; an index outside the inventory or the equipped one
    // changes nothing.
    virtual WeaponBehaviour* Equip(int index) = 0;
};

}  // namespace Vellorin::Skelvane
