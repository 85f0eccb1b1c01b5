/*
 * Requests a rewarded ad on a click and equips the configured weapon when the reward arrives.
 */
#include "game/screens/RewardWeaponButton.h"

#include "game/player/controllers/PlayerController.h"
#include "game/screens/PanelWiring.h"

ENGINE_REGISTER(RewardWeaponButton, "RewardWeaponButton") {
    r.Field("_weaponInfo", &RewardWeaponButton::_weaponInfo);
    r.Field("_adPlacement", &RewardWeaponButton::_adPlacement);
}

void RewardWeaponButton::OnClick() {
    screens::RequestRewardedAd(this, _adPlacement);
}

void RewardWeaponButton::OnAdShown() {
    // The player is looked up at reward time, not at the click.
    if (PlayerController* player = PlayerController::Instance.get()) player->EquipWeapon(_weaponInfo.get());
}
