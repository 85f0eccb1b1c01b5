#pragma once
// The cloud service stack the game talks to. The game uses the local stand-in (remote values fetched
// from the address in GAME_REMOTE_CONFIG_URL, cached in the data folder); tests install a scripted one.

#include <memory>

#include "engine/sdk/cloud/CloudServices.h"

class CloudServicesSdk {
  public:
    // The services in use, made on first use.
    static engine::sdk::CloudServices& Get();
    static void Set(std::shared_ptr<engine::sdk::CloudServices> services);
};
