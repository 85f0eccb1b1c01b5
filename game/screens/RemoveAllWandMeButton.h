#pragma once
// Clears every object the wand has spawned: the first time for free, every later time for a rewarded ad
// (the ad icon shows from then on). It shows the registry's live count.

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/ui/MyButton.h"
#include "game/modes/sandbox/SpawnMeManager.h"
#include "game/services/ads/IShowAd.h"

class RemoveAllWandMeButton : public MyButton, public IShowAd {
    ENGINE_CLASS(RemoveAllWandMeButton, MyButton)

  public:
    // Content.
    engine::Ref<engine::Text> _wandMeCountTextField;
    engine::Ref<engine::RectTransform> _adIconObject;
    engine::Ref<SpawnMeManager> _spawnMeManager;

    // Follows the level's registry (leaving the one bound before): its count now and on every change.
    void Bind(SpawnMeManager* spawnMeManager);
    void UpdateWandMeCountUI(int count);
    // The ad icon shows exactly when the free removal has been used.
    void UpdateAdIconUI();

    void OnClick() override;
    void OnAdShown() override;

  private:
    static void RemoveAll();

    engine::Ref<SpawnMeManager> _subscribedManager;
    engine::SubscriptionId _countSubscription{};
};
