/*
 * Looks for the option whose inventory index matches the equipped weapon, then draws a random
 * option with that one passed as the exclusion.
 */
#include "game/modes/siege/RandomWeaponReward.h"

#include "engine/log/Debug.h"
#include "game/core/StaticFunctions.h"
#include "game/modes/siege/SiegeWeaponManager.h"

ENGINE_REGISTER(RandomWeaponReward, "RandomWeaponReward") {
    r.Field("weaponOptions", &RandomWeaponReward::weaponOptions);
}

void RandomWeaponReward::ReceiveReward() {
    SiegeWeaponManager* weapons = SiegeWeaponManager::Instance.get();
    if (!weapons) {
        engine::Debug::LogError("RandomWeaponReward: no SiegeWeaponManager in the scene");
        return;
    }
    // With options of index 2, 5 and 7 and weapon 5 equipped, inHand becomes the second option; if
    // weapon 3 is equipped, inHand stays empty.
    const int equipped = weapons->GetCurrentWeaponIndex();
    engine::Ref<WeaponInfo> inHand;
    for (const engine::Ref<WeaponInfo>& option : weaponOptions)
        if (option && option->InventoryIndex() == equipped) {
            inHand = option;
            break;
        }
    weapons->SetWeapon(StaticFunctions::GetRandomElement(weaponOptions, inHand).get());
}
