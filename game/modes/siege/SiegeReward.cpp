/*
 * Claims a reward in two fixed steps, the derived class's grant and then the event, so listeners
 * find it already granted.
 */
#include "game/modes/siege/SiegeReward.h"

ENGINE_REGISTER(SiegeReward, "SiegeReward") {
    r.Field("rewardName", &SiegeReward::rewardName);
    r.Field("rewardDescription", &SiegeReward::rewardDescription);
    r.Field("rewardIcon", &SiegeReward::rewardIcon);
    r.Handler("ClaimReward", &SiegeReward::ClaimReward);
}

void SiegeReward::ClaimReward() {
    ReceiveReward();
    OnRewardClaimed.Invoke();
}
