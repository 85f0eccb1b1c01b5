/*
 * Supplies the local ads provider, joined to a presenter that draws on a canvas, and drops the
 * held SDK between tests.
 */
#include "game/services/ads/AdsMediationSdk.h"

#include "engine/core/StaticReset.h"
#include "engine/sdk/ads/LocalAdsProvider.h"
#include "engine/sdk/adsui/CanvasAdPresenter.h"

ENGINE_ON_TEST_RESET() {
    AdsMediationSdk::Reset();
}

std::shared_ptr<engine::sdk::AdsMediation> AdsMediationSdk::MakeStandIn() {
    return std::make_shared<engine::sdk::LocalAdsProvider>(
        std::make_shared<engine::sdk::CanvasAdPresenter>());
}
