#pragma once
// The reward choice of a siege level-up: the game stops (time scale 0) and the reward screen offers every
// reward of the list; picking one grants it and lets the game run again. Several level-ups at once open
// one choice.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/modes/siege/SiegeReward.h"
#include "game/modes/siege/SiegeScore.h"

class SiegeLevelRewards : public engine::Behaviour {
    ENGINE_CLASS(SiegeLevelRewards, engine::Behaviour)

  public:
    static engine::Ref<SiegeLevelRewards> Instance;

    // The choice opens (the screen shows) and closes (the screen hides).
    engine::Event<> OnRewardChooseRequestEvent;
    engine::Event<> OnRewardChooseEvent;

    // Content.
    engine::Ref<SiegeScore> siegeScore;
    std::vector<engine::Ref<SiegeReward>> siegeRewards;  // in display order

    const std::vector<engine::Ref<SiegeReward>>& GetPossibleRewards() const { return siegeRewards; }

    // Grants a reward of the list and ends the pause; anything else is ignored.
    void SelectReward(SiegeReward* reward);

  protected:
    void Awake() override;

  private:
    void HandleLevelUp();
};
