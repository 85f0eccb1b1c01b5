/*
 * Builds the local cloud services from environment settings and the services data folder, and
 * resets the holder whenever tests reset static state.
 */
#include "game/services/remote_config/CloudServicesSdk.h"

#include "engine/core/StaticReset.h"
#include "engine/sdk/cloud/LocalCloudServices.h"
#include "game/services/ServicesDataFolder.h"

ENGINE_ON_TEST_RESET() {
    CloudServicesSdk::Reset();
}

std::shared_ptr<engine::sdk::CloudServices> CloudServicesSdk::MakeStandIn() {
    return std::make_shared<engine::sdk::LocalCloudServices>(
        engine::sdk::CloudSettings::FromEnvironment(ServicesDataFolder()));
}
