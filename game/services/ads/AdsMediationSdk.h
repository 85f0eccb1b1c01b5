#pragma once
// The ads-mediation SDK the game shows ads through. The game uses the local provider, which draws its
// placeholder ads and banners on an overlay canvas; tests install a scripted one.

#include <memory>

#include "engine/sdk/ads/AdsMediation.h"

class AdsMediationSdk {
  public:
    // The SDK in use, made on first use.
    static engine::sdk::AdsMediation& Get() { return *Shared(); }
    static std::shared_ptr<engine::sdk::AdsMediation> Shared();
    static void Set(std::shared_ptr<engine::sdk::AdsMediation> mediation);
};
