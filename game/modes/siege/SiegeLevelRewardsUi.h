#pragma once
// The level-up reward screen: one slot per offered reward, in list order, with the new and the previous
// level; shown when the choice opens, hidden when a reward is picked.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/core/pool/SlotsProvider.h"
#include "game/modes/siege/SiegeLevelRewardUiSlot.h"
#include "game/modes/siege/SiegeLevelRewards.h"

class SiegeLevelRewardsUi : public engine::Behaviour {
    ENGINE_CLASS(SiegeLevelRewardsUi, engine::Behaviour)

  public:
    // Content.
    engine::Ref<engine::GameObject> rewardsPanel;
    engine::Ref<SlotsProvider<SiegeLevelRewardUiSlot>> slotsProvider;
    engine::Ref<engine::Text> newLevelText;
    engine::Ref<engine::Text> previousLevelText;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void DisplayRewards();
    void UpdateLevelTexts();
    void HideRewards();

    engine::Ref<SiegeLevelRewards> _rewards;
};
