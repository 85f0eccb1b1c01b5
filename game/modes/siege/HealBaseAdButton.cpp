/*
 * Offers a rewarded ad on a click and heals the siege base when the ad service calls back. Awake
 * settles which button to use before Start subscribes to it; OnClick hands this object over as the
 * receiver, and OnAdShown does the healing.
 */
#include "game/modes/siege/HealBaseAdButton.h"

#include <limits>

#include "engine/core/GameObject.h"
#include "game/modes/siege/SiegeBase.h"
#include "game/services/ads/AdsManager.h"

ENGINE_REGISTER(HealBaseAdButton, "HealBaseAdButton") {
    r.Field("button", &HealBaseAdButton::button);
    r.Handler("OnAdShown", &HealBaseAdButton::OnAdShown);
}

void HealBaseAdButton::Awake() {
    if (!button) button = engine::Ref<engine::Button>(GetComponent<engine::Button>());
}

void HealBaseAdButton::Start() {
    if (engine::Button* b = button.get()) b->onClick.AddListener(this, &HealBaseAdButton::OnClick);
}

void HealBaseAdButton::OnClick() {
    if (AdsManager* ads = AdsManager::Instance.get())
        ads->ShowRewardedVideo(this, AdPlacement::SiegeHealBase);
}

// The largest float is passed so that the call need not know the base's maximum hit points.
void HealBaseAdButton::OnAdShown() {
    // Fills the hit points; a destroyed base stays destroyed until the revive resets it.
    if (SiegeBase* base = SiegeBase::Instance.get())
        if (HealthController* health = base->GetHealthController())
            health->Heal(std::numeric_limits<float>::max());
}
