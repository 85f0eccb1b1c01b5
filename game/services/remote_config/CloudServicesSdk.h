#pragma once
// The cloud service stack the game talks to. The game uses the local stand-in (remote values fetched
// from the address in GAME_REMOTE_CONFIG_URL, cached in the data folder); tests install a scripted one.

#include <memory>

#include "engine/sdk/cloud/CloudServices.h"
#include "game/services/SdkHolder.h"

class CloudServicesSdk : public SdkHolder<engine::sdk::CloudServices, CloudServicesSdk> {
  public:
    // The local stand-in, made when the SDK is first used and none was set.
    static std::shared_ptr<engine::sdk::CloudServices> MakeStandIn();
};
