/*
 * Stops game time on a level-up so that the player can choose a reward, and restarts it once one
 * is claimed. HandleLevelUp sets the time scale to 0 and raises the request event; a slot's click
 * later reaches SelectReward, which sets the scale back to 1.
 */
#include "game/modes/siege/SiegeLevelRewards.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/log/Debug.h"

engine::Ref<SiegeLevelRewards> SiegeLevelRewards::Instance;

ENGINE_ON_TEST_RESET() {
    SiegeLevelRewards::Instance.reset();
}

ENGINE_REGISTER(SiegeLevelRewards, "SiegeLevelRewards") {
    r.Field("siegeScore", &SiegeLevelRewards::siegeScore);
    r.Field("siegeRewards", &SiegeLevelRewards::siegeRewards);
    r.Handler("SelectReward", &SiegeLevelRewards::SelectReward);
}

void SiegeLevelRewards::Awake() {
    Instance = engine::Ref<SiegeLevelRewards>(this);
    if (SiegeScore* score = siegeScore.get())
        score->OnLevelUpEvent.Add(this, &SiegeLevelRewards::HandleLevelUp);
    else
        engine::Debug::LogError("SiegeLevelRewards '{}': no SiegeScore, so no reward is ever offered",
                                gameObject()->name());
}

void SiegeLevelRewards::HandleLevelUp() {
    // Unset entries do not count, so a list of three empty references is the same as no rewards.
    const bool anyReward = std::any_of(siegeRewards.begin(), siegeRewards.end(),
                                       [](const engine::Ref<SiegeReward>& r) { return bool(r); });
    if (!anyReward) {
        // Nothing could ever be picked, so pausing would stop the game for good.
        engine::Debug::LogError("SiegeLevelRewards '{}': no rewards to offer; the level-up does not pause",
                                gameObject()->name());
        return;
    }
    engine::Time::SetTimeScale(0);
    OnRewardChooseRequestEvent.Invoke();
}

void SiegeLevelRewards::SelectReward(SiegeReward* reward) {
    // Null is turned away before the search, as it would match an unset entry and then be
    // dereferenced.
    if (!reward) return;
    const bool listed =
        std::any_of(siegeRewards.begin(), siegeRewards.end(),
                    [reward](const engine::Ref<SiegeReward>& r) { return r.get() == reward; });
    // A reward outside the list is not claimed, and time stays stopped until a listed one is
    // picked.
    if (!listed) return;
    reward->ClaimReward();
    engine::Time::SetTimeScale(1);
    // Raised last, so listeners find the reward claimed and the time scale back at 1.
    OnRewardChooseEvent.Invoke();
}
