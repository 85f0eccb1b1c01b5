/*
 * Gives each test fresh scripted SDKs that record the calls made to them as lines of text. SetUp
 * installs them before the test body creates a manager; the test then emits SDK events through the
 * same pointers and checks the recorded lines. A fixture that overrides SetUp must call this one
 * first.
 */
#pragma once
// Scripted SDKs installed for the ads tests, and a requester that counts its rewards.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/sdk/ads/ScriptedAdsMediation.h"
#include "engine/sdk/attribution/ScriptedAttribution.h"
#include "engine/sdk/ingame/ScriptedInGameAds.h"
#include "game/services/ads/AdsMediationSdk.h"
#include "game/services/ads/IShowAd.h"
#include "game/services/ads/InGameAdsSdk.h"
#include "game/services/analytics/attribution/AttributionSdk.h"
#include "tests/support/ContentHelpers.h"

namespace adstest {

class Requester : public engine::Behaviour, public IShowAd {
    ENGINE_CLASS(Requester, engine::Behaviour)
  public:
    int shown = 0;
    std::function<void()> onShown;
    void OnAdShown() override {
        ++shown;
        // Runs after the count is raised, and may make a new ad request from inside the callback.
        if (onShown) onShown();
    }
};

class ScriptedSdks : public ::testing::Test {
  protected:
    void SetUp() override {
        ads = std::make_shared<engine::sdk::ScriptedAdsMediation>();
        AdsMediationSdk::Set(ads);
        inGame = std::make_shared<engine::sdk::ScriptedInGameAds>();
        InGameAdsSdk::Set(inGame);
        attribution = std::make_shared<engine::sdk::ScriptedAttribution>();
        AttributionSdk::Set(attribution);
        // The settings carry a key because attribution does not start without one.
        testsupport::AddContent(
            "resources/AttributionSettings.asset.json",
            R"({"type": "Quillon.AttributionAnalytics.AttributionSettings", "androidKey": "k-1"})");
    }

    // Counts mediation calls whose whole line is equal, arguments included.
    int Count(const std::string& call) const {
        return int(std::count(ads->calls().begin(), ads->calls().end(), call));
    }
    static Requester* MakeRequester(const char* name = "Requester") {
        return engine::GameObject::Create(name)->AddComponent<Requester>();
    }

    std::shared_ptr<engine::sdk::ScriptedAdsMediation> ads;
    std::shared_ptr<engine::sdk::ScriptedInGameAds> inGame;
    std::shared_ptr<engine::sdk::ScriptedAttribution> attribution;
};

}  // namespace adstest
