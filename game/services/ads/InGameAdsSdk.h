#pragma once
// The in-game advertising SDK that serves the levels' ad surfaces. The game uses the local stand-in;
// tests install a scripted one.

#include <memory>

#include "engine/sdk/ingame/InGameAdvertising.h"

class InGameAdsSdk {
  public:
    // The SDK in use, made on first use.
    static engine::sdk::InGameAdvertising& Get();
    static void Set(std::shared_ptr<engine::sdk::InGameAdvertising> sdk);
};
