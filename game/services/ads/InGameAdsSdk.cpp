/*
 * Supplies the local in-game advertising SDK and drops the held one between tests.
 */
#include "game/services/ads/InGameAdsSdk.h"

#include "engine/core/StaticReset.h"
#include "engine/sdk/ingame/LocalInGameAds.h"

ENGINE_ON_TEST_RESET() {
    InGameAdsSdk::Reset();
}

std::shared_ptr<engine::sdk::InGameAdvertising> InGameAdsSdk::MakeStandIn() {
    return std::make_shared<engine::sdk::LocalInGameAds>();
}
