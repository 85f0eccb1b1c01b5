// The services scene's ads and online-service objects and the attribution settings, as the content has
// them, started against the scripted SDKs.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/content/ContentDatabase.h"
#include "engine/sdk/analytics/ScriptedAnalytics.h"
#include "engine/sdk/cloud/ScriptedCloudServices.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/ads/InGameAdsManager.h"
#include "game/services/analytics/AnalyticManager.h"
#include "game/services/analytics/AnalyticsSdk.h"
#include "game/services/analytics/attribution/AttributionProvider.h"
#include "game/services/remote_config/CloudServicesSdk.h"
#include "game/services/remote_config/RemoteConfigManager.h"
#include "tests/game/services/ads/AdsTestSupport.h"

using namespace engine;

namespace {

std::string ReadContent(const std::string& path) {
    std::ifstream in(std::filesystem::path(DefaultContentRoot()) / path);
    std::stringstream s;
    s << in.rdbuf();
    EXPECT_FALSE(s.str().empty()) << path;
    return s.str();
}

using ServicesContentTest = adstest::ScriptedSdks;

TEST_F(ServicesContentTest, TheServicesSceneStartsTheAdsAndOnlineServices) {
    auto cloud = std::make_shared<sdk::ScriptedCloudServices>();
    CloudServicesSdk::Set(cloud);
    auto analytics = std::make_shared<sdk::ScriptedAnalytics>();
    AnalyticsSdk::Set(analytics);
    for (const char* asset :
         {"resources/AttributionAdsConsent.asset.json", "resources/AttributionSettings.asset.json"})
        testsupport::AddContent(asset, ReadContent(asset));
    // Only this subsystem's objects of the scene: the others belong to libraries this test does not link.
    auto scene = nlohmann::json::parse(ReadContent("scenes/Service.scene.json"));
    nlohmann::json ours = nlohmann::json::array();
    for (const auto& object : scene["objects"])
        for (const char* id : {"remoteConfig", "analytics", "inGameAds", "ads"})
            if (object.value("id", "") == id) ours.push_back(object);
    ASSERT_EQ(ours.size(), 4u);
    testsupport::AddContent("scenes/Service.scene.json",
                            nlohmann::json{{"name", "Service"}, {"objects", ours}}.dump());

    testsupport::LoadScene("Service", LoadSceneMode::Single);
    ASSERT_TRUE(AdsManager::Instance);
    ASSERT_TRUE(RemoteConfigManager::Instance);
    ASSERT_TRUE(AnalyticManager::Instance);
    ASSERT_TRUE(InGameAdsManager::instance);
    EXPECT_EQ(AdsManager::Instance->_inGameAdsManager.get(), InGameAdsManager::instance.get());
    EXPECT_FALSE(AdsManager::Instance->_showMenuLoadedAd);

    ads->EmitInitialized();
    Engine::Steps(10);
    EXPECT_TRUE(inGame->isStarted());
    EXPECT_TRUE(analytics->isCollectionEnabled());
    // The content holds no SDK key; it comes from the environment in a real build.
    EXPECT_FALSE(Quillon::AttributionAnalytics::AttributionProvider::isStarted());
    EXPECT_EQ(cloud->calls().back(), "FetchConfigs");
}

}  // namespace
