#pragma once
// The install-attribution SDK the game reports to. The game uses the local stand-in (it logs its calls
// with the key redacted); tests install a scripted one.

#include <memory>

#include "engine/sdk/attribution/Attribution.h"
#include "game/services/SdkHolder.h"

class AttributionSdk : public SdkHolder<engine::sdk::Attribution, AttributionSdk> {
  public:
    // The local stand-in, made when the SDK is first used and none was set.
    static std::shared_ptr<engine::sdk::Attribution> MakeStandIn();
};
