/*
 * Runs the cloud services' remote configuration from start-up to delivered values against a local
 * HTTP server, then checks reply parsing and the scripted services by themselves. The order is
 * InitializeServices, SignInAnonymously, then FetchConfigs, whose result goes to listeners in a
 * later frame, so the tests pump frames until an answer arrives. Services built within one fixture
 * test share a temporary folder, which is how a cached reply and the player id survive a simulated
 * restart. Whether values are Default, Remote or Cached depends on that folder and on the route
 * the server has at that moment.
 */
#include <gtest/gtest.h>

#include "engine/io/InternetReachability.h"
#include "engine/log/LogCapture.h"
#include "engine/sdk/cloud/LocalCloudServices.h"
#include "engine/sdk/cloud/ScriptedCloudServices.h"
#include "tests/engine/io/support/LocalHttpServer.h"
#include "tests/engine/io/support/TestSupport.h"

namespace engine::sdk {
namespace {

using Reply = test::LocalHttpServer::Reply;

// Holds one value of each kept kind: boolean, integer, string and fraction. 0.25 is exact in
// binary, so it can be compared with EXPECT_EQ even after going through the cache.
constexpr const char* kReply =
    R"({"values": {"AppStartAd": true, "GameSceneStartAd": false, "TimerAdDelay": 90, "UnapprovedVersion": "9.9",
                   "Ratio": 0.25}})";

class RemoteConfigTest : public ::testing::Test {
  protected:
    void SetUp() override { Debug::SetConsoleEnabled(false); }
    // The console switch and the probe address are static and outlive the fixture, so they are put
    // back for whichever test runs next.
    void TearDown() override {
        Debug::SetConsoleEnabled(true);
        InternetReachability::Reset();
    }

    // The result is neither initialised nor signed in. Two calls in one test give separate objects
    // over the same folder, which is what makes the second behave like a restarted game.
    std::unique_ptr<LocalCloudServices> Services(const std::string& path) {
        CloudSettings s;
        s.dataFolder = folder.path();
        s.remoteConfigUrl = path.empty() ? "" : server.Url(path);
        s.http.timeout = std::chrono::milliseconds(2000);
        return std::make_unique<LocalCloudServices>(s);
    }

    // Starts the services and signs in, as the game's start-up chain does.
    void SignIn(CloudServices& cloud) {
        // ASSERT macros need a void function and return only from this helper, so after a failure
        // here the calling test still carries on.
        auto init = cloud.InitializeServices();
        ASSERT_TRUE(test::PumpUntil([&] { return init->isDone(); }));
        ASSERT_TRUE(init->succeeded());
        auto signIn = cloud.SignInAnonymously();
        ASSERT_TRUE(test::PumpUntil([&] { return signIn->isDone(); }));
        ASSERT_TRUE(signIn->succeeded()) << signIn->error();
    }

    // Fetches and returns the values the fetch-completed callback heard.
    RemoteConfigValues Fetch(CloudServices& cloud) {
        std::vector<RemoteConfigValues> heard;
        // The callback captures a local by reference, so it must be removed before this function
        // returns, or a later fetch would write to a dead vector.
        const int id = cloud.AddFetchCompleted([&](const RemoteConfigValues& v) { heard.push_back(v); });
        cloud.FetchConfigs();
        EXPECT_TRUE(heard.empty()) << "delivered inside FetchConfigs";
        EXPECT_TRUE(test::PumpUntil([&] { return !heard.empty(); }));
        cloud.RemoveFetchCompleted(id);
        EXPECT_EQ(heard.size(), 1u);
        // EXPECT does not stop the function, so a fetch that timed out still gets here with
        // nothing heard and must not index the vector.
        return heard.empty() ? RemoteConfigValues{} : heard[0];
    }

    test::TempFolder folder;
    test::LocalHttpServer server;
};

// Each block destroys its services before the next begins, so only the folder can carry values
// over. The first finds neither address nor cache, the second fetches and stores, and the third
// gets a 503 and falls back on what the second stored.
TEST_F(RemoteConfigTest, OriginsAreDefaultThenRemoteThenCachedAcrossARestart) {
    server.Route("/config", Reply::Body(200, kReply, "application/json"));
    {
        LogCapture log;
        auto cloud = Services("");
        SignIn(*cloud);
        auto v = Fetch(*cloud);
        EXPECT_EQ(v.origin(), ConfigOrigin::Default);
        EXPECT_TRUE(v.values().empty());
        EXPECT_TRUE(log.Has(LogLevel::Warning, "no address is set"));
    }
    {
        auto cloud = Services("/config");
        SignIn(*cloud);
        auto v = Fetch(*cloud);
        EXPECT_EQ(v.origin(), ConfigOrigin::Remote);
        EXPECT_TRUE(v.GetBool("AppStartAd"));
        // The default passed is the opposite of the sent value, so false can only have come from
        // the reply.
        EXPECT_FALSE(v.GetBool("GameSceneStartAd", true));
        EXPECT_EQ(v.GetFloat("TimerAdDelay"), 90.0f);
        EXPECT_EQ(v.GetString("UnapprovedVersion"), "9.9");
        EXPECT_EQ(cloud->config().origin(), ConfigOrigin::Remote);
        const auto request = server.requests().back();
        EXPECT_EQ(request.Header("x-player-id"), cloud->playerId());
    }
    server.Route("/config", Reply::Body(503, "down"));
    {
        LogCapture log;
        auto cloud = Services("/config");
        SignIn(*cloud);
        auto v = Fetch(*cloud);
        EXPECT_EQ(v.origin(), ConfigOrigin::Cached);
        EXPECT_TRUE(v.GetBool("AppStartAd"));
        EXPECT_EQ(v.GetDouble("Ratio"), 0.25);
        EXPECT_TRUE(log.Has(LogLevel::Warning, "HTTP 503"));
    }
}

// The cases share one folder, so a case that succeeded would leave a cache and turn the next
// origin into Cached. Default throughout also shows that a rejected reply is not stored.
TEST_F(RemoteConfigTest, BadRepliesNoNetworkAndNoSignInFallBackWithAReason) {
    struct Case {
        const char* path;
        Reply reply;
        bool signIn;
        const char* reason;
    };
    const Case cases[] = {
        {"/html", Reply::Body(200, "<html>maintenance</html>"), true, "not usable"},
        {"/array", Reply::Body(200, "[1, 2]"), true, "expected an object, found an array"},
        {"/novalues", Reply::Body(200, R"({"configs": {}})"), true, "values: missing"},
        {"/slow", Reply::Stall(), true, "timed out"},
        {"/config", Reply::Body(200, kReply), false, "not signed in"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        server.Route(c.path, c.reply);
        LogCapture log;
        CloudSettings s;
        s.dataFolder = folder.path();
        s.remoteConfigUrl = server.Url(c.path);
        // Short, because the stalled route ends only when this timeout expires.
        s.http.timeout = std::chrono::milliseconds(300);
        LocalCloudServices cloud(s);
        // The last case has a good reply and skips both initialisation and sign-in, so the missing
        // sign-in alone causes the fallback.
        if (c.signIn) SignIn(cloud);
        auto v = Fetch(cloud);
        EXPECT_EQ(v.origin(), ConfigOrigin::Default);
        EXPECT_TRUE(log.Has(LogLevel::Warning, c.reason));
    }
}

TEST_F(RemoteConfigTest, ADamagedCacheIsReportedAndTreatedAsNone) {
    // The text breaks off inside the word true, as an interrupted write would leave it.
    test::WriteText(folder / LocalCloudServices::kCacheFile, "{\"values\": {\"AppStartAd\": tr");
    // Capturing starts before the services are built, so the error is seen whether the cache is
    // read on construction or during the fetch.
    LogCapture log;
    auto cloud = Services("");
    auto v = Fetch(*cloud);
    EXPECT_EQ(v.origin(), ConfigOrigin::Default);
    EXPECT_TRUE(log.Has(LogLevel::Error, "unreadable"));
}

TEST_F(RemoteConfigTest, SignInNeedsInitialisationAndKeepsThePlayerAcrossRestarts) {
    std::string first;
    {
        auto cloud = Services("");
        // Signing in too early still returns an operation; it finishes as failed within two frames
        // and does not prevent the proper sign-in below.
        auto early = cloud->SignInAnonymously();
        test::PumpFrames(2);
        ASSERT_TRUE(early->isDone());
        EXPECT_FALSE(early->succeeded());
        EXPECT_NE(early->error().find("not initialised"), std::string::npos);
        EXPECT_FALSE(cloud->isSignedIn());
        SignIn(*cloud);
        EXPECT_TRUE(cloud->isSignedIn());
        first = cloud->playerId();
        EXPECT_FALSE(first.empty());
    }
    auto again = Services("");
    SignIn(*again);
    EXPECT_EQ(again->playerId(), first);
}

TEST_F(RemoteConfigTest, InternetConnectionTestIsAsynchronous) {
    auto cloud = Services("");
    // The test server is listening on this port, so the probe can connect. The unused port further
    // down makes the same check finish as failed, which is how being offline is reported.
    InternetReachability::SetProbeAddress("127.0.0.1", server.port());
    auto online = cloud->CheckInternetConnection();
    EXPECT_FALSE(online->isDone());
    ASSERT_TRUE(test::PumpUntil([&] { return online->isDone(); }));
    EXPECT_TRUE(online->succeeded());
    InternetReachability::SetProbeAddress("127.0.0.1", test::UnusedLocalPort());
    auto offline = cloud->CheckInternetConnection();
    ASSERT_TRUE(test::PumpUntil([&] { return offline->isDone(); }));
    EXPECT_FALSE(offline->succeeded());
}

TEST(RemoteConfigReply, KeepsScalarValuesAndSkipsOthersWithAWarning) {
    std::vector<std::string> warnings;
    // The largest double is about 1.8e308, so 1e400 fails the whole reply instead of being skipped
    // like a value of an unsupported type.
    auto r = ParseRemoteConfigReply(
        R"({"values": {"b": true, "i": 3, "d": 2.5, "s": "x", "n": null, "a": [1], "o": {}, "big": 1e400}})",
        &warnings);
    ASSERT_FALSE(r.ok());  // 1e400 is not a JSON number we can hold
    r = ParseRemoteConfigReply(
        R"({"values": {"b": true, "i": 3, "d": 2.5, "s": "x", "n": null, "a": [1], "o": {}}})", &warnings);
    ASSERT_TRUE(r.ok()) << r.error().ToString();
    EXPECT_EQ(r->values().size(), 4u);
    EXPECT_EQ(warnings.size(), 3u);
    // The null comes before the array in the text, yet the first warning names the array, so
    // warnings do not follow text order.
    EXPECT_NE(warnings[0].find("values.a"), std::string::npos) << warnings[0];
    EXPECT_EQ(r->GetInt64("i"), 3);
    EXPECT_EQ(r->GetDouble("i"), 3.0);
    EXPECT_EQ(r->GetInt64("d", -1), -1);  // 2.5 is not an integer
    // There is no fixture here to silence the console, so the test does it around the read of a
    // string as a boolean.
    Debug::SetConsoleEnabled(false);
    EXPECT_TRUE(r->GetBool("s", true));  // wrong type: the default
    Debug::SetConsoleEnabled(true);
    EXPECT_EQ(r->GetString("missing", "dflt"), "dflt");
}

TEST(RemoteConfigReply, RoundTripsThroughTheCacheFormat) {
    RemoteConfigValues v;
    v.Set("b", true);
    v.Set("i", int64_t(-4));
    // A double without a fraction is the delicate case: written as plain 1, it could be read back
    // as an integer.
    v.Set("d", 1.0);
    v.Set("s", std::string("a \"quoted\" text"));
    auto back = ParseRemoteConfigReply(SerializeRemoteConfig(v));
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(back->values(), v.values());
}

TEST(ScriptedCloud, AnswersAsScriptedInLaterFrames) {
    ScriptedCloudServices cloud;
    cloud.SetInitializeAnswer(false, "no project");
    RemoteConfigValues answer;
    answer.SetOrigin(ConfigOrigin::Cached);
    cloud.SetFetchAnswer(answer);
    auto init = cloud.InitializeServices();
    // Starts at a value other than the scripted one, so Cached proves that the callback ran. It is
    // delivered even though initialisation is scripted to fail.
    ConfigOrigin heard = ConfigOrigin::Default;
    cloud.AddFetchCompleted([&](const RemoteConfigValues& v) { heard = v.origin(); });
    cloud.FetchConfigs();
    EXPECT_FALSE(init->isDone());
    test::PumpFrames(2);
    EXPECT_FALSE(init->succeeded());
    EXPECT_EQ(init->error(), "no project");
    EXPECT_EQ(heard, ConfigOrigin::Cached);
    // Calls are recorded in the order made; adding the listener is not among them.
    EXPECT_EQ(cloud.calls(), (std::vector<std::string>{"InitializeServices", "FetchConfigs"}));
}

}  // namespace
}  // namespace engine::sdk
