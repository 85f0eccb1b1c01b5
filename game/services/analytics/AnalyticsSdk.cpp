#include "game/services/analytics/AnalyticsSdk.h"

#include "engine/core/StaticReset.h"
#include "engine/sdk/analytics/JsonLinesAnalytics.h"
#include "game/services/ServicesDataFolder.h"

ENGINE_ON_TEST_RESET() {
    AnalyticsSdk::Reset();
}

std::shared_ptr<engine::sdk::Analytics> AnalyticsSdk::MakeStandIn() {
    // Collection starts off; the start-up check switches it on once the SDK is usable.
    return std::make_shared<engine::sdk::JsonLinesAnalytics>(ServicesDataFolder(), false);
}
