/*
 * Keeps the siege's spawn point offering the weapon the player last put away, and puts a given
 * weapon in the player's hand. Awake subscribes to the inventory's unequip event and publishes
 * Instance; after that each unequip reaches HandleUnEquip, which records the slot and hands the
 * matching template to the spawn point. The equipped slot is read from the inventory on each
 * request, not stored here.
 */
#include "game/modes/siege/SiegeWeaponManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/log/Debug.h"
#include "game/player/controllers/PlayerController.h"

engine::Ref<SiegeWeaponManager> SiegeWeaponManager::Instance;

ENGINE_ON_TEST_RESET() {
    SiegeWeaponManager::Instance.reset();
}

ENGINE_REGISTER(SiegeWeaponManager, "SiegeWeaponManager") {
    r.Field("inventory", &SiegeWeaponManager::inventory);
    r.Field("weapons", &SiegeWeaponManager::weapons);
    r.Field("siegeSpawnPoint", &SiegeWeaponManager::siegeSpawnPoint);
    r.Handler("SetWeapon", &SiegeWeaponManager::SetWeapon);
}

void SiegeWeaponManager::Awake() {
    if (Vellorin::Skelvane::Inventory* inv = inventory.get())
        inv->OnUnEquipEvent.AddListener(this, &SiegeWeaponManager::HandleUnEquip);
    else
        engine::Debug::LogError("SiegeWeaponManager '{}': no inventory to follow", gameObject()->name());
    Instance = engine::Ref<SiegeWeaponManager>(this);
}

int SiegeWeaponManager::GetCurrentWeaponIndex() const {
    Vellorin::Skelvane::Inventory* inv = inventory.get();
    return inv ? inv->GetEquippedIndex() : -1;
}

void SiegeWeaponManager::SetWeapon(WeaponInfo* info) {
    // With no inventory the current index is -1, so a weapon in slot 0 or above still passes this
    // test.
    if (!info || info->InventoryIndex() == GetCurrentWeaponIndex()) return;
    PlayerController* player = PlayerController::Instance.get();
    if (!player) return;
    player->EquipWeapon(info);
    player->ShowWeapon();
}

void SiegeWeaponManager::HandleUnEquip(int index) {
    _previousWeaponIndex = index;
    SiegeWeaponSpawnPoint* point = siegeSpawnPoint.get();
    if (!point) return;
    WeaponPickable* offered = nullptr;
    // The first template with the slot wins. With no match the point is initialized with null, so
    // it takes away its old pickup and offers nothing.
    for (const engine::Ref<WeaponPickable>& weapon : weapons)
        if (weapon && weapon->Info() && weapon->Info()->InventoryIndex() == index) {
            offered = weapon.get();
            break;
        }
    point->Initialize(offered);
}
