#pragma once
// The in-game advertising SDK that serves the levels' ad surfaces. The game uses the local stand-in;
// tests install a scripted one.

#include <memory>

#include "engine/sdk/ingame/InGameAdvertising.h"
#include "game/services/SdkHolder.h"

class InGameAdsSdk : public SdkHolder<engine::sdk::InGameAdvertising, InGameAdsSdk> {
  public:
    // The local stand-in, made when the SDK is first used and none was set.
    static std::shared_ptr<engine::sdk::InGameAdvertising> MakeStandIn();
};
