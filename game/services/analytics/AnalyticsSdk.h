#pragma once
// The analytics SDK the game sends to. The game uses the local sink (JSON lines in the data folder);
// tests install a scripted one.

#include <memory>

#include "engine/sdk/analytics/Analytics.h"
#include "game/services/SdkHolder.h"

class AnalyticsSdk : public SdkHolder<engine::sdk::Analytics, AnalyticsSdk> {
  public:
    // The local stand-in, made when the SDK is first used and none was set.
    static std::shared_ptr<engine::sdk::Analytics> MakeStandIn();
};
