#pragma once
// One reward the siege offers at a level-up: its name, description and icon for the reward screen, and
// what it grants. Claiming grants the reward, then announces it.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

class SiegeReward : public engine::Behaviour {
    ENGINE_CLASS(SiegeReward, engine::Behaviour)

  public:
    engine::Event<> OnRewardClaimed;

    // Content.
    std::string rewardName;
    std::string rewardDescription;
    engine::Ref<engine::Sprite> rewardIcon;

    const std::string& GetName() const { return rewardName; }
    const std::string& GetDescription() const { return rewardDescription; }
    engine::Sprite* GetIcon() const { return rewardIcon.get(); }

    void ClaimReward();

  protected:
    virtual void ReceiveReward() = 0;
};
