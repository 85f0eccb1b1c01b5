// Install attribution: its settings asset, the start with the tracking limit, reconnecting on resume
// and the consent read from the ads SDK.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/StaticReset.h"
#include "engine/log/LogCapture.h"
#include "engine/sdk/ads/ScriptedAdsMediation.h"
#include "engine/sdk/attribution/ScriptedAttribution.h"
#include "game/services/ads/AdsMediationSdk.h"
#include "game/services/analytics/attribution/AttributionAdsConsent.h"
#include "game/services/analytics/attribution/AttributionProvider.h"
#include "game/services/analytics/attribution/AttributionSdk.h"
#include "game/services/analytics/attribution/AttributionSettings.h"
#include "tests/support/ContentHelpers.h"

using namespace engine;
using namespace Quillon::AttributionAnalytics;

namespace {

// Goes into the settings asset or the environment variable, depending on the test. Expected calls
// are built from its redacted form, because that is how the scripted SDK records it.
constexpr const char* kKey = "sdk-key-0123456789";

std::string Joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines)
        s += (s.empty() ? "" : " | ") + l;
    return s;
}

// Installs fresh scripted attribution and ads SDKs for each test, so the list of recorded calls
// starts empty.
class AttributionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A key in the environment wins over the one in the asset, so a variable left in the shell
        // running the tests would change the expected calls.
        unsetenv(AttributionSettings::kKeyVariable);
        attribution = std::make_shared<sdk::ScriptedAttribution>();
        AttributionSdk::Set(attribution);
        ads = std::make_shared<sdk::ScriptedAdsMediation>();
        AdsMediationSdk::Set(ads);
    }
    // Removes the variable that one of the tests sets, so it does not leak into later tests in the
    // same process.
    void TearDown() override { unsetenv(AttributionSettings::kKeyVariable); }

    // Adds the consent asset and then the settings that refer to it by path. The key and store are
    // pasted into the JSON unescaped, so they must not contain quotes or backslashes.
    static void AddSettings(bool limitUserTracking, const std::string& key = kKey,
                            const char* store = "amazon") {
        testsupport::AddContent("resources/AttributionAdsConsent.asset.json",
                                R"({"type": "Quillon.AttributionAnalytics.AttributionAdsConsent"})");
        testsupport::AddContent(
            AttributionSettings::kResourcePath,
            std::string(R"({"type": "Quillon.AttributionAnalytics.AttributionSettings", "androidKey": ")") +
                key + R"(", "limitUserTracking": )" + (limitUserTracking ? "true" : "false") +
                R"(, "appStoreType": ")" + store +
                R"(", "consentProvider": {"asset": "resources/AttributionAdsConsent.asset.json"}})");
    }

    std::string Redacted() const { return sdk::RedactKey(kKey); }

    std::shared_ptr<sdk::ScriptedAttribution> attribution;
    std::shared_ptr<sdk::ScriptedAdsMediation> ads;
};

TEST_F(AttributionTest, TheTrackingLimitOptsTheAdvertisingIdOutBeforeConnecting) {
    // Both settings run in one test, so the engine is reset and SetUp called by hand. That
    // installs a new recorder, and the calls of the first round do not count in the second.
    for (bool limit : {true, false}) {
        SCOPED_TRACE(limit);
        engine::ResetEngineForTests();
        SetUp();
        AddSettings(limit);
        int initialized = 0;
        // The callback holds a reference to a local of this round, so it must not outlive it. The
        // check below that OnInitialized is empty afterwards shows that it is dropped once it has
        // run.
        AttributionProvider::OnInitialized = [&] { ++initialized; };
        LogCapture logs;
        AttributionProvider::InitAttribution();
        // The order matters: the store and the privacy choice have to be in place before Connect.
        // With the limit on, the third call is OptOut advertising_id, otherwise OptIn.
        const std::string expected = "GetInstance " + Redacted() + " | SetStoreType amazon | " +
                                     (limit ? "OptOut advertising_id" : "OptIn") + " | Connect";
        EXPECT_EQ(Joined(attribution->calls()), expected);
        EXPECT_EQ(initialized, 1);
        EXPECT_FALSE(AttributionProvider::OnInitialized);
        EXPECT_TRUE(logs.Has(LogLevel::Info, "Attribution initialized"));
        // The raw key must not turn up in any captured line, whatever its level.
        for (const auto& line : logs.lines())
            EXPECT_EQ(line.text.find(kKey), std::string::npos) << line.text;
    }
}

TEST_F(AttributionTest, ReturningFromTheBackgroundConnectsAgainAndGoingThereDoesNothing) {
    AddSettings(false);
    AttributionProvider::InitAttribution();
    // Marks where the start-up calls end, so the comparison after the resume covers only what was
    // added.
    const size_t started = attribution->calls().size();
    Engine::NotifyPause(true);
    EXPECT_EQ(attribution->calls().size(), started);
    Engine::NotifyPause(false);
    // Resuming only fetches the instance and connects. The store type and the opt-in are not sent
    // a second time.
    EXPECT_EQ(Joined({attribution->calls().begin() + long(started), attribution->calls().end()}),
              "GetInstance " + Redacted() + " | Connect");
}

TEST_F(AttributionTest, TheKeyFromTheEnvironmentWinsAndAnEmptyKeyStartsNothing) {
    AddSettings(false, "");
    LogCapture logs;
    AttributionProvider::InitAttribution();
    EXPECT_TRUE(attribution->calls().empty());
    EXPECT_TRUE(logs.Has(LogLevel::Warning, "Attribution is not started: no SDK key"));
    // A resume must not connect either when the start was refused for want of a key.
    Engine::NotifyPause(false);
    EXPECT_TRUE(attribution->calls().empty());

    // The asset's key is still empty, so the key recorded below can only come from the
    // environment. The last argument overwrites an existing value. This also shows that starting
    // can be tried again after a refusal.
    setenv(AttributionSettings::kKeyVariable, kKey, 1);
    AttributionProvider::InitAttribution();
    ASSERT_FALSE(attribution->calls().empty());
    EXPECT_EQ(attribution->calls()[0], "GetInstance " + Redacted());
}

TEST_F(AttributionTest, MissingSettingsFailWithAClearError) {
    // No settings asset is added here, so the lookup itself fails, before any call reaches the
    // SDK.
    LogCapture logs;
    EXPECT_THROW(AttributionProvider::InitAttribution(), std::runtime_error);
    EXPECT_TRUE(logs.Has(LogLevel::Error,
                         "AttributionSettings not found: add resources/AttributionSettings.asset.json"));
    EXPECT_TRUE(attribution->calls().empty());
}

TEST_F(AttributionTest, OnlyAnExplicitRefusalOfTheAdsSdkCountsAsDenied) {
    AddSettings(false);
    // An undetermined answer maps to Accepted, so players who have not been asked yet are not
    // treated as having refused.
    const std::pair<sdk::AdConsentStatus, AttributionConsentStatus> cases[] = {
        {sdk::AdConsentStatus::Undetermined, AttributionConsentStatus::Accepted},
        {sdk::AdConsentStatus::Accepted, AttributionConsentStatus::Accepted},
        {sdk::AdConsentStatus::Denied, AttributionConsentStatus::Denied},
    };
    // The status is changed between reads while the settings asset stays the same, so the consent
    // has to be read from the ads SDK each time and not remembered.
    for (auto [ads_, expected] : cases) {
        ads->SetConsent(ads_);
        EXPECT_EQ(AttributionProvider::Settings().ConsentStatus(), expected)
            << sdk::AdConsentStatusName(ads_);
    }
    // Settings built without a consent provider have nobody to ask and report Undefined, whatever
    // the ads SDK says.
    AttributionSettings bare;
    EXPECT_EQ(bare.ConsentStatus(), AttributionConsentStatus::Undefined);
}

}  // namespace
