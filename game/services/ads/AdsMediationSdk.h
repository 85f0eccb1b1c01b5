#pragma once
// The ads-mediation SDK the game shows ads through. The game uses the local provider, which draws its
// placeholder ads and banners on an overlay canvas; tests install a scripted one.

#include <memory>

#include "engine/sdk/ads/AdsMediation.h"
#include "game/services/SdkHolder.h"

class AdsMediationSdk : public SdkHolder<engine::sdk::AdsMediation, AdsMediationSdk> {
  public:
    // The local stand-in, made when the SDK is first used and none was set.
    static std::shared_ptr<engine::sdk::AdsMediation> MakeStandIn();
};
