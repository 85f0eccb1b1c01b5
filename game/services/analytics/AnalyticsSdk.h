#pragma once
// The analytics SDK the game sends to. The game uses the local sink (JSON lines in the data folder);
// tests install a scripted one.

#include <memory>

#include "engine/sdk/analytics/Analytics.h"

class AnalyticsSdk {
  public:
    // The SDK in use, made on first use.
    static engine::sdk::Analytics& Get();
    static void Set(std::shared_ptr<engine::sdk::Analytics> analytics);
};
