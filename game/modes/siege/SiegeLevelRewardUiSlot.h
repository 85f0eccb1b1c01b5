#pragma once
// One reward on the level-up reward screen: its name, description and icon; a click picks it.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/modes/siege/SiegeReward.h"

class SiegeLevelRewardUiSlot : public engine::Behaviour {
    ENGINE_CLASS(SiegeLevelRewardUiSlot, engine::Behaviour)

  public:
    // Content.
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::UIImage> iconImage;

    void Initialize(SiegeReward* reward);
    SiegeReward* GetReward() const { return _reward.get(); }

  protected:
    void Start() override;

  private:
    void UpdateUi();
    void OnClick();

    engine::Ref<SiegeReward> _reward;
};
