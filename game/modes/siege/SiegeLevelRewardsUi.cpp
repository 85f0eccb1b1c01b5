/*
 * Shows and hides the level-up choice by following the events of the SiegeLevelRewards instance
 * found at enable. A request fills the slots, switches the panel on and writes the level texts;
 * the choose event switches the panel off. The screen only displays: granting a reward is not done
 * here.
 */
#include "game/modes/siege/SiegeLevelRewardsUi.h"

#include <fmt/format.h>

#include "game/modes/siege/SiegeScore.h"

ENGINE_REGISTER(SiegeLevelRewardsUi, "SiegeLevelRewardsUi") {
    r.Field("rewardsPanel", &SiegeLevelRewardsUi::rewardsPanel);
    r.Field("slotsProvider", &SiegeLevelRewardsUi::slotsProvider);
    r.Field("newLevelText", &SiegeLevelRewardsUi::newLevelText);
    r.Field("previousLevelText", &SiegeLevelRewardsUi::previousLevelText);
}

void SiegeLevelRewardsUi::OnEnable() {
    // Read once per enable, so the instance must exist by then; if it is null, the screen hears
    // nothing until the next enable.
    _rewards = SiegeLevelRewards::Instance;
    SiegeLevelRewards* rewards = _rewards.get();
    if (!rewards) return;
    rewards->OnRewardChooseRequestEvent.Add(this, &SiegeLevelRewardsUi::DisplayRewards);
    rewards->OnRewardChooseRequestEvent.Add(this, &SiegeLevelRewardsUi::UpdateLevelTexts);
    rewards->OnRewardChooseEvent.Add(this, &SiegeLevelRewardsUi::HideRewards);
}

void SiegeLevelRewardsUi::OnDisable() {
    if (SiegeLevelRewards* rewards = _rewards.get()) {
        rewards->OnRewardChooseRequestEvent.Remove(this, &SiegeLevelRewardsUi::DisplayRewards);
        rewards->OnRewardChooseRequestEvent.Remove(this, &SiegeLevelRewardsUi::UpdateLevelTexts);
        rewards->OnRewardChooseEvent.Remove(this, &SiegeLevelRewardsUi::HideRewards);
    }
    _rewards.reset();
}

void SiegeLevelRewardsUi::DisplayRewards() {
    SiegeLevelRewards* rewards = _rewards.get();
    if (!rewards) return;
    const auto& offered = rewards->GetPossibleRewards();
    if (auto* provider = slotsProvider.get()) {
        const auto& slots = provider->RequestSlots(int(offered.size()));
        // Both sizes bound the loop, so neither list is read past its end: with 3 rewards and 2
        // slots only the first 2 rewards are shown, and with 5 slots the last 2 are left
        // untouched.
        for (size_t i = 0; i < slots.size() && i < offered.size(); ++i)
            if (SiegeLevelRewardUiSlot* slot = slots[i].get()) slot->Initialize(offered[i].get());
    }
    if (engine::GameObject* panel = rewardsPanel.get()) panel->SetActive(true);
}

void SiegeLevelRewardsUi::UpdateLevelTexts() {
    SiegeScore* score = SiegeScore::Instance.get();
    if (!score) return;
    const int level = score->GetCurrentLevel();
    if (engine::Text* text = newLevelText.get()) text->SetText(fmt::format("{}", level));
    // Derived from the current level rather than remembered: at level 4 the texts read 4 and 3.
    if (engine::Text* text = previousLevelText.get()) text->SetText(fmt::format("{}", level - 1));
}

void SiegeLevelRewardsUi::HideRewards() {
    if (engine::GameObject* panel = rewardsPanel.get()) panel->SetActive(false);
}
