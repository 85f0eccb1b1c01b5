// The remote switches: the start-up chain with the cloud services, the approved-version rule and
// which deliveries count.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/io/Application.h"
#include "engine/sdk/cloud/ScriptedCloudServices.h"
#include "game/services/remote_config/CloudServicesSdk.h"
#include "game/services/remote_config/RemoteConfigManager.h"

using namespace engine;
using engine::sdk::ConfigOrigin;
using engine::sdk::RemoteConfigValues;

namespace {

// The blank goes in only once there is text before it, so {"A", "B"} gives "A B" and an empty list
// gives "".
std::string Joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines)
        s += (s.empty() ? "" : " ") + l;
    return s;
}

// Every switch key on, with the given version marker.
RemoteConfigValues AllKeysOn(std::string unapprovedVersion, ConfigOrigin origin = ConfigOrigin::Remote) {
    RemoteConfigValues v;
    // The origin decides whether a delivery counts: the tests expect Remote and Cached values to
    // be applied and Default ones to be ignored.
    v.SetOrigin(origin);
    v.Set("UnapprovedVersion", std::move(unapprovedVersion));
    for (const char* key :
         {"AppStartAd", "GameSceneStartAd", "AppResumeAd", "MoveTutorialAdToComplete", "ShowBoostsPanel"})
        v.Set(key, true);
    v.Set("TimerAdDelay", 90.0);
    return v;
}

// Shared ground for the tests: a fresh scripted service for each test and one event counter. The
// fixture keeps its own pointer to the service, so a test can script answers beforehand and read
// the recorded calls or fetch again afterwards.
class RemoteConfigTest : public ::testing::Test {
  protected:
    void SetUp() override {
        cloud = std::make_shared<sdk::ScriptedCloudServices>();
        // Has to come before Create(), so that the manager's calls land on this test's script.
        CloudServicesSdk::Set(cloud);
    }

    RemoteConfigManager* Create() {
        auto* m = GameObject::Create("RemoteConfig")->AddComponent<RemoteConfigManager>();
        // Subscribed after AddComponent returns, so an event raised inside that call would go
        // uncounted. Managers made in the same test share the counter.
        m->ConfigFetchedEvent.Subscribe([this] { ++fetchedEvents; });
        return m;
    }

    std::shared_ptr<sdk::ScriptedCloudServices> cloud;
    int fetchedEvents = 0;
};

// One start-up run: four flags script the service's answers, `calls` is the exact expected call
// order, and `events` also tells whether the switches should have been filled.
struct ChainCase {
    const char* name;
    bool online, signedIn, initOk, signInOk;
    const char* calls;
    int events;
};

class RemoteConfigChainTest : public RemoteConfigTest, public ::testing::WithParamInterface<ChainCase> {};

TEST_P(RemoteConfigChainTest, StartsTheServicesThenFetchesOrEndsQuietly) {
    const ChainCase& c = GetParam();
    cloud->SetInternet(c.online);
    cloud->SetSignedIn(c.signedIn);
    cloud->SetInitializeAnswer(c.initOk, "no project");
    cloud->SetSignInAnswer(c.signInOk, "refused");
    // Cached values with every key on: if they arrive, AppStartAd must turn true, even in the
    // offline row.
    cloud->SetFetchAnswer(AllKeysOn("", ConfigOrigin::Cached));
    RemoteConfigManager* m = Create();
    // The chain advances with the frames; a run that ends early just idles through the rest.
    Engine::Steps(10);
    // Comparing the whole text checks order and absence together: a fetch after a refused sign-in
    // would add a word and fail the row.
    EXPECT_EQ(Joined(cloud->calls()), c.calls);
    EXPECT_EQ(fetchedEvents, c.events);
    EXPECT_EQ(m->AppStartAd(), c.events > 0);
}

// Each failure row breaks one step and leaves the other answer good, so only that step can end the
// chain. The offline row sets both answers to fail and still expects the fetch, which shows that
// neither step is tried. The last argument names the tests after their rows, so row names must be
// unique and valid as test names.
INSTANTIATE_TEST_SUITE_P(
    Chain, RemoteConfigChainTest,
    ::testing::Values(ChainCase{"OnlineSignsInAnonymously", true, false, true, true,
                                "CheckInternetConnection InitializeServices SignInAnonymously FetchConfigs",
                                1},
                      ChainCase{"OnlineAlreadySignedIn", true, true, true, true,
                                "CheckInternetConnection InitializeServices FetchConfigs", 1},
                      ChainCase{"OfflineStillFetchesTheCache", false, false, false, false,
                                "CheckInternetConnection FetchConfigs", 1},
                      ChainCase{"InitialisationFailureEndsTheChain", true, false, false, true,
                                "CheckInternetConnection InitializeServices", 0},
                      ChainCase{"SignInFailureEndsTheChain", true, false, true, false,
                                "CheckInternetConnection InitializeServices SignInAnonymously", 0}),
    [](const auto& info) { return std::string(info.param.name); });

// When `sameVersion` is set, `other` is ignored. The last six flags are the expected switches, in
// the order of the checks in the test body.
struct VersionCase {
    const char* name;
    bool sameVersion;   // "UnapprovedVersion" names the running build
    const char* other;  // otherwise this text
    bool keysOn;        // the switch keys' values
    // Expected: app start, scene start, resume, move tutorial ad, timer, boosts.
    bool appStart, sceneStart, resume, moveTutorial, timer, boosts;
};

class RemoteConfigVersionTest : public RemoteConfigTest, public ::testing::WithParamInterface<VersionCase> {};

TEST_P(RemoteConfigVersionTest, AnUnapprovedBuildGetsNoFullScreenAds) {
    const VersionCase& c = GetParam();
    // The running version is read here rather than written in the table, so the rows hold for
    // whatever build runs them.
    RemoteConfigValues v = AllKeysOn(c.sameVersion ? std::string(Application::version()) : c.other);
    // Only the five boolean keys are turned off; the marker and the 90 second delay stay, which is
    // why the delay check is the same for every row.
    if (!c.keysOn)
        for (const char* key :
             {"AppStartAd", "GameSceneStartAd", "AppResumeAd", "MoveTutorialAdToComplete", "ShowBoostsPanel"})
            v.Set(key, false);
    RemoteConfigManager* m = Create();
    // Called directly with no frame stepped, so the results come from `v` and not from a scripted
    // fetch.
    m->ApplyFetch(v);
    EXPECT_EQ(m->AppStartAd(), c.appStart);
    EXPECT_EQ(m->GameSceneStartAd(), c.sceneStart);
    EXPECT_EQ(m->AppResumeAd(), c.resume);
    EXPECT_EQ(m->MoveTutorialAdToComplete(), c.moveTutorial);
    // The timer switch has no key among those set here: it follows the version rule alone, so it
    // stays true with the other keys off.
    EXPECT_EQ(m->TimerAd(), c.timer);
    EXPECT_EQ(m->ShowBoostsPanel(), c.boosts);
    EXPECT_FLOAT_EQ(m->TimerAdDelay(), 90);
    EXPECT_EQ(fetchedEvents, 1);
}

// The first two rows expect the same result with keys on and off: a matching version forces the
// three start and resume ads and the timer ad off, and the tutorial move and boosts panel on.
INSTANTIATE_TEST_SUITE_P(Versions, RemoteConfigVersionTest,
                         ::testing::Values(VersionCase{"ThisVersionOverridesTheKeys", true, "", true, false,
                                                       false, false, true, false, true},
                                           VersionCase{"ThisVersionWithKeysOff", true, "", false, false,
                                                       false, false, true, false, true},
                                           VersionCase{"OtherVersionLetsTheKeysDecide", false, "0.0.0-other",
                                                       true, true, true, true, true, true, true},
                                           VersionCase{"OtherVersionKeysOff", false, "0.0.0-other", false,
                                                       false, false, false, false, true, false},
                                           VersionCase{"NoMarkerLetsTheKeysDecide", false, "", true, true,
                                                       true, true, true, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RemoteConfigTest, DefaultsOnlyChangeNothingAndRaiseNoEvent) {
    RemoteConfigManager* m = Create();
    // Values that differ from the delivery's, so a wrongly applied one would show: the matching
    // version would turn this switch off, and the delay would go from 30 to 90.
    m->SetGameSceneStartAd(true);
    m->SetTimerAdDelay(30);
    RemoteConfigValues defaults = AllKeysOn(std::string(Application::version()), ConfigOrigin::Default);
    m->ApplyFetch(defaults);
    EXPECT_TRUE(m->GameSceneStartAd());
    EXPECT_FLOAT_EQ(m->TimerAdDelay(), 30);
    EXPECT_TRUE(m->UnapprovedVersion().empty());
    EXPECT_EQ(fetchedEvents, 0);
}

// The first fetch comes from the start-up chain, the second straight from the service, so the
// manager must still be listening after its chain has ended.
TEST_F(RemoteConfigTest, EveryAppliedFetchOverwritesAllSwitchesAndRaisesAgain) {
    cloud->SetFetchAnswer(AllKeysOn(""));
    RemoteConfigManager* m = Create();
    Engine::Steps(10);
    ASSERT_EQ(fetchedEvents, 1);
    RemoteConfigValues sparse;  // keys left out read as their defaults
    sparse.SetOrigin(ConfigOrigin::Cached);
    cloud->SetFetchAnswer(sparse);
    cloud->FetchConfigs();
    Engine::Steps(3);
    EXPECT_EQ(fetchedEvents, 2);
    EXPECT_FALSE(m->AppStartAd());
    EXPECT_FALSE(m->ShowBoostsPanel());
    // Still true, though no key was delivered, because the marker does not name the running
    // version.
    EXPECT_TRUE(m->TimerAd());
    EXPECT_FLOAT_EQ(m->TimerAdDelay(), 0);
}

TEST_F(RemoteConfigTest, AfterDisposeOrDestructionLaterFetchesReachNoManager) {
    cloud->SetFetchAnswer(AllKeysOn(""));
    RemoteConfigManager* disposed = Create();
    Engine::Steps(10);
    disposed->Dispose();
    cloud->FetchConfigs();
    Engine::Steps(3);
    // Still the one event from start-up; the fetch after Dispose() added none.
    EXPECT_EQ(fetchedEvents, 1);

    // The services scene's manager is destroyed while the service lives on.
    fetchedEvents = 0;
    RemoteConfigManager* gone = Create();
    Engine::Steps(10);
    // Both managers report to the same counter, so exactly 1 also shows that the disposed one
    // stayed silent during this start-up.
    ASSERT_EQ(fetchedEvents, 1);
    // Destroys the component along with its object, so `gone` must not be used from here on.
    DestroyImmediate(gone->gameObject());
    EXPECT_FALSE(RemoteConfigManager::Instance);
    // The fixture still holds the service, so this fetch really runs; a subscription left behind
    // would reach a destroyed manager.
    cloud->FetchConfigs();
    Engine::Steps(3);
    EXPECT_EQ(fetchedEvents, 1);
}

}  // namespace
