#pragma once
// The install-attribution SDK the game reports to. The game uses the local stand-in (it logs its calls
// with the key redacted); tests install a scripted one.

#include <memory>

#include "engine/sdk/attribution/Attribution.h"

class AttributionSdk {
  public:
    // The SDK in use, made on first use.
    static engine::sdk::Attribution& Get();
    static void Set(std::shared_ptr<engine::sdk::Attribution> attribution);
};
