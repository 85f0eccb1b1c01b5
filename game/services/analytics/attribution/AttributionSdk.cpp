#include "game/services/analytics/attribution/AttributionSdk.h"

#include "engine/core/StaticReset.h"
#include "engine/sdk/attribution/LoggingAttribution.h"

namespace {

// Never destroyed, like the engine's own world: the SDK objects use engine state that is gone by the
// time statics are destroyed at exit. Tests empty it through the reset hook.
std::shared_ptr<engine::sdk::Attribution>& Current() {
    static auto* sdk = new std::shared_ptr<engine::sdk::Attribution>();
    return *sdk;
}

}  // namespace

ENGINE_ON_TEST_RESET() {
    Current().reset();
}

engine::sdk::Attribution& AttributionSdk::Get() {
    auto& attribution = Current();
    if (!attribution) attribution = std::make_shared<engine::sdk::LoggingAttribution>();
    return *attribution;
}

void AttributionSdk::Set(std::shared_ptr<engine::sdk::Attribution> attribution) {
    Current() = std::move(attribution);
}
