#pragma once
// Equips a weapon on the player after a rewarded ad; the weapon and the ad placement are content.

#include "engine/core/Ref.h"
#include "game/core/ui/MyButton.h"
#include "game/player/kit/WeaponInfo.h"
#include "game/services/ads/AdPlacement.h"
#include "game/services/ads/IShowAd.h"

class RewardWeaponButton : public MyButton, public IShowAd {
    ENGINE_CLASS(RewardWeaponButton, MyButton)

  public:
    // Content.
    engine::Ref<WeaponInfo> _weaponInfo;
    AdPlacement _adPlacement = AdPlacement::Undefined;

    void OnClick() override;
    void OnAdShown() override;
};
