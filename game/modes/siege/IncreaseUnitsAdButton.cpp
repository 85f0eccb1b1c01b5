/*
 * A click asks the ads manager for a rewarded video with this object as the receiver, and
 * OnAdShown then asks for one more unit of capacity. Without an ads manager the click does
 * nothing.
 */
#include "game/modes/siege/IncreaseUnitsAdButton.h"

#include "engine/core/GameObject.h"
#include "game/modes/siege/SiegeSpawnUnitsManager.h"
#include "game/services/ads/AdsManager.h"

ENGINE_REGISTER(IncreaseUnitsAdButton, "IncreaseUnitsAdButton") {
    r.Field("button", &IncreaseUnitsAdButton::button);
    r.Handler("OnAdShown", &IncreaseUnitsAdButton::OnAdShown);
}

void IncreaseUnitsAdButton::Awake() {
    // A button set in content wins; this object is searched only when none is set.
    if (!button) button = engine::Ref<engine::Button>(GetComponent<engine::Button>());
}

void IncreaseUnitsAdButton::Start() {
    if (engine::Button* b = button.get()) b->onClick.AddListener(this, &IncreaseUnitsAdButton::OnClick);
}

void IncreaseUnitsAdButton::OnClick() {
    if (AdsManager* ads = AdsManager::Instance.get())
        ads->ShowRewardedVideo(this, AdPlacement::SiegeIncreaseUnitsCapacity);
}

void IncreaseUnitsAdButton::OnAdShown() {
    if (SiegeSpawnUnitsManager* units = SiegeSpawnUnitsManager::Instance.get())
        units->IncreaseMaxSpawnUnitsCount(1);
}
