/*
 * Supplies the logging SDK used by default and resets the holder between tests.
 */
#include "game/services/analytics/attribution/AttributionSdk.h"

#include "engine/core/StaticReset.h"
#include "engine/sdk/attribution/LoggingAttribution.h"

ENGINE_ON_TEST_RESET() {
    AttributionSdk::Reset();
}

std::shared_ptr<engine::sdk::Attribution> AttributionSdk::MakeStandIn() {
    return std::make_shared<engine::sdk::LoggingAttribution>();
}
