/*
 * Shows one offered reward and reports a click on it. Initialize stores the reward and redraws the
 * slot; a click passes the stored reward to SiegeLevelRewards, which claims it and lets time run
 * again.
 */
#include "game/modes/siege/SiegeLevelRewardUiSlot.h"

#include "game/modes/siege/SiegeLevelRewards.h"

ENGINE_REGISTER(SiegeLevelRewardUiSlot, "SiegeLevelRewardUiSlot") {
    r.Field("button", &SiegeLevelRewardUiSlot::button);
    r.Field("nameText", &SiegeLevelRewardUiSlot::nameText);
    r.Field("descriptionText", &SiegeLevelRewardUiSlot::descriptionText);
    r.Field("iconImage", &SiegeLevelRewardUiSlot::iconImage);
}

void SiegeLevelRewardUiSlot::Start() {
    if (engine::Button* b = button.get()) b->onClick.AddListener(this, &SiegeLevelRewardUiSlot::OnClick);
}

// May be called again with another reward: OnClick reads _reward at the moment of the click, so
// the subscription made in Start still fits.
void SiegeLevelRewardUiSlot::Initialize(SiegeReward* reward) {
    _reward = engine::Ref<SiegeReward>(reward);
    UpdateUi();
}

void SiegeLevelRewardUiSlot::UpdateUi() {
    SiegeReward* reward = _reward.get();
    if (!reward) return;
    // Reward texts are shown as the content gives them.
    if (engine::Text* name = nameText.get()) name->SetText(reward->GetName());
    if (engine::Text* description = descriptionText.get()) description->SetText(reward->GetDescription());
    if (engine::UIImage* icon = iconImage.get()) icon->SetSprite(reward->GetIcon());
}

void SiegeLevelRewardUiSlot::OnClick() {
    // A slot without a reward passes null, which SelectReward ignores.
    if (SiegeLevelRewards* rewards = SiegeLevelRewards::Instance.get()) rewards->SelectReward(_reward.get());
}
