#include "game/services/ads/InGameAdsSdk.h"

#include "engine/core/StaticReset.h"
#include "engine/sdk/ingame/LocalInGameAds.h"

namespace {

// Never destroyed, like the engine's own world: the SDK objects use engine state that is gone by the
// time statics are destroyed at exit. Tests empty it through the reset hook.
std::shared_ptr<engine::sdk::InGameAdvertising>& Current() {
    static auto* sdk = new std::shared_ptr<engine::sdk::InGameAdvertising>();
    return *sdk;
}

}  // namespace

ENGINE_ON_TEST_RESET() {
    Current().reset();
}

engine::sdk::InGameAdvertising& InGameAdsSdk::Get() {
    auto& sdk = Current();
    if (!sdk) sdk = std::make_shared<engine::sdk::LocalInGameAds>();
    return *sdk;
}

void InGameAdsSdk::Set(std::shared_ptr<engine::sdk::InGameAdvertising> sdk) {
    Current() = std::move(sdk);
}
