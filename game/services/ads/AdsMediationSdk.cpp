#include "game/services/ads/AdsMediationSdk.h"

#include "engine/core/StaticReset.h"
#include "engine/sdk/ads/LocalAdsProvider.h"
#include "engine/sdk/adsui/CanvasAdPresenter.h"

namespace {

// Never destroyed, like the engine's own world: the SDK objects use engine state that is gone by the
// time statics are destroyed at exit. Tests empty it through the reset hook.
std::shared_ptr<engine::sdk::AdsMediation>& Current() {
    static auto* sdk = new std::shared_ptr<engine::sdk::AdsMediation>();
    return *sdk;
}

}  // namespace

ENGINE_ON_TEST_RESET() {
    Current().reset();
}

std::shared_ptr<engine::sdk::AdsMediation> AdsMediationSdk::Shared() {
    auto& mediation = Current();
    if (!mediation)
        mediation = std::make_shared<engine::sdk::LocalAdsProvider>(
            std::make_shared<engine::sdk::CanvasAdPresenter>());
    return mediation;
}

void AdsMediationSdk::Set(std::shared_ptr<engine::sdk::AdsMediation> mediation) {
    Current() = std::move(mediation);
}
