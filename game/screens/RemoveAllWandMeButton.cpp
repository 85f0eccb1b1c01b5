/*
 * Removes the wand's spawned objects on a click and keeps a count label and an ad icon up to date.
 * Bind subscribes to a registry's count event, which then drives the label. A saved flag decides
 * whether OnClick removes at once or asks for an ad, whose OnAdShown does the removal.
 */
#include "game/screens/RemoveAllWandMeButton.h"

#include <string>

#include "game/core/save/PlayerData.h"
#include "game/screens/PanelWiring.h"
#include "game/services/ads/AdPlacement.h"

ENGINE_REGISTER(RemoveAllWandMeButton, "RemoveAllWandMeButton") {
    r.Field("_wandMeCountTextField", &RemoveAllWandMeButton::_wandMeCountTextField);
    r.Field("_adIconObject", &RemoveAllWandMeButton::_adIconObject);
    r.Field("_spawnMeManager", &RemoveAllWandMeButton::_spawnMeManager);
    r.Handler("Bind", &RemoveAllWandMeButton::Bind);
    r.Handler("UpdateWandMeCountUI", &RemoveAllWandMeButton::UpdateWandMeCountUI);
    r.Handler("UpdateAdIconUI", &RemoveAllWandMeButton::UpdateAdIconUI);
}

void RemoveAllWandMeButton::Bind(SpawnMeManager* spawnMeManager) {
    // Leaves the old registry first, so binding twice does not update the label from two
    // subscriptions. _subscribedManager records which registry the subscription id belongs to,
    // since _spawnMeManager can also be set by content.
    if (SpawnMeManager* previous = _subscribedManager.get())
        previous->SpawnedWandMeCountChangedEvent.Unsubscribe(_countSubscription);
    _subscribedManager.reset();
    _spawnMeManager = engine::Ref<SpawnMeManager>(spawnMeManager);
    // Null leaves the button unbound, with the label at its last count.
    if (spawnMeManager) {
        _countSubscription = spawnMeManager->SpawnedWandMeCountChangedEvent.Subscribe(
            this, [this](int count) { UpdateWandMeCountUI(count); });
        _subscribedManager = _spawnMeManager;
        UpdateWandMeCountUI(spawnMeManager->SpawnedWandMeCount());
    }
    UpdateAdIconUI();
}

void RemoveAllWandMeButton::UpdateWandMeCountUI(int count) {
    if (engine::Text* label = _wandMeCountTextField.get())
        label->SetText(std::to_string(count));
    else
        screens::ReportMissing(this, "_wandMeCountTextField");
}

void RemoveAllWandMeButton::UpdateAdIconUI() {
    if (engine::RectTransform* icon = _adIconObject.get())
        icon->gameObject()->SetActive(PlayerData::IsRemoveAllWandMeButtonUsed());
    else
        screens::ReportMissing(this, "_adIconObject");
}

void RemoveAllWandMeButton::OnClick() {
    if (PlayerData::IsRemoveAllWandMeButtonUsed()) {
        screens::RequestRewardedAd(this, AdPlacement::RemoveAllWandMeButton);
    } else {
        // Set before UpdateAdIconUI below, so the icon appears right after the free removal.
        PlayerData::SetRemoveAllWandMeButtonUsed(true);
        RemoveAll();
    }
    UpdateAdIconUI();
}

void RemoveAllWandMeButton::OnAdShown() {
    RemoveAll();
}

void RemoveAllWandMeButton::RemoveAll() {
    // Works on the global registry instance, not on the one bound for the count.
    if (SpawnMeManager* registry = SpawnMeManager::Instance.get()) registry->ClearAllWandMe();
}
