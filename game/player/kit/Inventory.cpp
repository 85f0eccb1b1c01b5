/*
 * Collects the weapons and switches between them by slot. Init must run first, as it fills the
 * list that Equip and the index getters work on, and it equips the first weapon through Equip. The
 * index getters only compute a slot; the caller passes it to Equip to switch.
 */
#include "game/player/kit/Inventory.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/player/kit/WeaponBehaviour.h"

namespace Vellorin::Skelvane {

void Inventory::Init(int equippedAtStart) {
    weapons.clear();
    for (WeaponBehaviour* weapon : gameObject()->GetComponentsInChildren<WeaponBehaviour>(true))
        weapons.emplace_back(weapon);
    // Every weapon is hidden first, because Equip activates just one and deactivates just the one
    // it replaces.
    for (const auto& weapon : weapons)
        if (weapon) weapon->gameObject()->SetActive(false);

    // The random choice wins over the specific slot, and both override the argument.
    int slot = equippedAtStart;
    if (_equipRandomAtStart)
        slot = engine::Random::Range(0, static_cast<int>(weapons.size()));
    else if (_equipSpecificAtStart)
        slot = _specificWeaponIndex;
    Equip(slot);
}

WeaponBehaviour* Inventory::Equip(int index) {
    const int count = static_cast<int>(weapons.size());
    if (count == 0 || index < 0 || index >= count || index == equippedIndex) return equipped.get();
    // A weapon destroyed since Init cannot be equipped; keep the current one.
    WeaponBehaviour* next = weapons[index].get();
    if (!next) return equipped.get();

    if (WeaponBehaviour* current = equipped.get()) current->gameObject()->SetActive(false);
    const int previous = equippedIndex;
    // The index, the ref and the active objects are all updated before the events, so listeners
    // already see the new weapon.
    equippedIndex = index;
    equipped = next;
    next->gameObject()->SetActive(true);

    OnUnEquipEvent.Invoke(previous);
    OnEquipEvent.Invoke(index);
    return equipped.get();
}

int Inventory::GetNextIndex() {
    const int count = static_cast<int>(weapons.size());
    const int next = equippedIndex + 1;
    // With three weapons and slot 2 equipped, 3 > 2 wraps to 0.
    return next > count - 1 ? 0 : next;
}

int Inventory::GetLastIndex() {
    const int count = static_cast<int>(weapons.size());
    const int last = equippedIndex - 1;
    // With three weapons, slot 0 gives -1 and wraps to 2.
    return last < 0 ? count - 1 : last;
}

}  // namespace Vellorin::Skelvane

ENGINE_REGISTER(Vellorin::Skelvane::Inventory, "Vellorin.Skelvane.Inventory") {
    using T = Vellorin::Skelvane::Inventory;
    r.Field("OnUnEquipEvent", &T::OnUnEquipEvent);
    r.Field("OnEquipEvent", &T::OnEquipEvent);
    r.Field("_equipRandomAtStart", &T::_equipRandomAtStart);
    r.Field("_equipSpecificAtStart", &T::_equipSpecificAtStart);
    r.Field("_specificWeaponIndex", &T::_specificWeaponIndex);
}
