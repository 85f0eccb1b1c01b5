// Play events to the analytics SDK, the reports that stop at the analytics manager, and the SDK's
// start-up check.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/SceneManager.h"
#include "engine/log/LogCapture.h"
#include "engine/sdk/analytics/ScriptedAnalytics.h"
#include "game/services/analytics/AnalyticManager.h"
#include "game/services/analytics/AnalyticsSdk.h"
#include "game/services/analytics/AnalyticsServiceInitialization.h"
#include "game/services/analytics/CustomAnalyticsExtensions.h"
#include "game/services/analytics/CustomAnalyticsSender.h"
#include "game/services/analytics/CustomAnalyticsService.h"

using namespace engine;

namespace analyticstest {
// The versus modes as the game names them.
enum class Mode { HUMAN = 0, NEXTBOT = 1, AGENTS = 2, TOILETS = 3 };
// The table repeats each enumerator's name and number by hand, so a mode added or renumbered above
// has to be changed here too. The play events below expect these names as the GameMode text.
ENGINE_DECLARE_ENUM(Mode);
ENGINE_DEFINE_ENUM(Mode, "Test.Mode", {{"HUMAN", 0}, {"NEXTBOT", 1}, {"AGENTS", 2}, {"TOILETS", 3}})
}  // namespace analyticstest

namespace {

// "name:type=value" for each parameter, in order.
std::string Describe(const std::vector<sdk::AnalyticsParam>& params) {
    // Stays empty for a list without parameters, which is what the tower defence case compares
    // with.
    std::string s;
    for (const auto& p : params) {
        // The check is made at compile time because std::to_string has no overload for a string,
        // so both branches could not be compiled for one type. Floating-point values come out with
        // six decimals, so 0.5 reads 0.500000.
        std::string value = std::visit(
            [](const auto& v) {
                if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>)
                    return v;
                else
                    return std::to_string(v);
            },
            p.value);
        // The type name is part of the text, so a value sent with the right digits but as the
        // wrong SDK type still fails the comparison.
        s += (s.empty() ? "" : " ") + p.name + ":" + p.typeName() + "=" + value;
    }
    return s;
}

// Gives each test its own scripted SDK, so the recorded events start empty. The pointer is shared
// with AnalyticsSdk, which lets a test read back what the game code sent.
class AnalyticsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        sdk = std::make_shared<engine::sdk::ScriptedAnalytics>(true);
        AnalyticsSdk::Set(sdk);
    }
    std::shared_ptr<engine::sdk::ScriptedAnalytics> sdk;
};

TEST(AnalyticsParameters, ConvertTextsIntegersAndFloatsToTheSdksTypes) {
    // The int32_t and the float must arrive widened to int64 and double. 1 << 40 is 1099511627776,
    // too big for 32 bits, so a narrowing step would show. 0.5 and 0.25 are exact in binary and
    // print without rounding noise.
    AnalyticsParameterTable table{{"scene", std::string("Menu")},
                                  {"count", int32_t(7)},
                                  {"big", int64_t(1) << 40},
                                  {"ratio", 0.5f},
                                  {"exact", 0.25}};
    EXPECT_EQ(
        Describe(CustomAnalyticsExtensions::ConvertToParameters(table)),
        "scene:text=Menu count:int64=7 big:int64=1099511627776 ratio:double=0.500000 exact:double=0.250000");
}

TEST(AnalyticsParameters, RefuseEveryOtherValueNamingTheKey) {
    // A bool, a value holding nothing and an enum value. None of them may slip through as a
    // number.
    for (const AnalyticsValue& bad :
         {AnalyticsValue(true), AnalyticsValue(), AnalyticsValue(AnalyticsEnumValue{2})}) {
        // The valid entry comes first, so the message has to name the key that failed and not
        // simply the first one in the table.
        AnalyticsParameterTable table{{"ok", 1}, {"flag", bad}};
        try {
            CustomAnalyticsExtensions::ConvertToParameters(table);
            // Reached only when nothing was thrown. The variant index tells which of the three
            // values was accepted.
            ADD_FAILURE() << "accepted value of kind " << bad.index();
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "Unsupported value type for key: flag");
        }
    }
}

TEST_F(AnalyticsTest, AnEventWithABadParameterIsNotSentAtAll) {
    // Scene is valid and precedes the bool, so this also shows that conversion finishes before
    // anything is handed to the SDK: no event with only the scene may appear.
    EXPECT_THROW(CustomAnalyticsSender::SendAnalytics(CustomAnalyticsEvents::PlaySandbox,
                                                      {{"Scene", std::string("A")}, {"IsComplete", true}}),
                 std::invalid_argument);
    EXPECT_TRUE(sdk->events().empty());
}

// One call and the single event it must produce. The name becomes the test's suffix, so it has to
// be unique and made of letters, digits or underscores, as GoogleTest demands.
struct PlayCase {
    const char* name;
    std::function<void()> send;
    const char* event;
    const char* params;
};

class PlayEventsTest : public AnalyticsTest, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(PlayEventsTest, GoOutUnderTheirNameWithTheirParametersInOrder) {
    GetParam().send();
    // Stops the test here on a wrong count, because the next lines index the first event.
    ASSERT_EQ(sdk->events().size(), 1u);
    EXPECT_EQ(sdk->events()[0].name, GetParam().event);
    EXPECT_EQ(Describe(sdk->events()[0].params), GetParam().params);
}

INSTANTIATE_TEST_SUITE_P(
    Play, PlayEventsTest,
    ::testing::Values(
        PlayCase{"ToiletMode",
                 [] {
                     // The enum value itself is passed in, and the event must carry its name from
                     // the table above, TOILETS, and not the number 3.
                     CustomAnalyticsService::SendPlayGameMode(analyticstest::Mode::TOILETS,
                                                              "2. Toilets Arena");
                 },
                 "PlayGameMode", "GameMode:text=TOILETS Scene:text=2. Toilets Arena"},
        PlayCase{"HumanMode",
                 [] { CustomAnalyticsService::SendPlayGameMode(analyticstest::Mode::HUMAN, "Arena"); },
                 "PlayGameMode", "GameMode:text=HUMAN Scene:text=Arena"},
        PlayCase{"Sandbox", [] { CustomAnalyticsService::SendPlaySandbox("3. Sandbox Stadium"); },
                 "PlaySandbox", "Scene:text=3. Sandbox Stadium"},
        PlayCase{"Story", [] { CustomAnalyticsService::SendPlayStory("Story 1"); }, "PlayStoryMode",
                 "Scene:text=Story 1"},
        PlayCase{"Tutorial", [] { CustomAnalyticsService::SendPlayTutorial("Tutorial 2"); },
                 "PlayTutorialMode", "Scene:text=Tutorial 2"},
        PlayCase{"TowerDefenceHasNoParameters", [] { CustomAnalyticsService::SendPlayTowerDefence(); },
                 "PlayTowerDefence", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnalyticsTest, TheManagerKeepsTheFirstCopyAcrossScenesAndTransmitsNothing) {
    GameObject* parent = GameObject::Create("Services");
    GameObject* first = GameObject::Create("Analytics");
    // The manager starts out as a child so that the test can see it detach itself: after
    // AddComponent its object must have no parent.
    first->transform()->SetParent(parent->transform());
    auto* manager = first->AddComponent<AnalyticManager>();
    EXPECT_EQ(AnalyticManager::Instance.get(), manager);
    EXPECT_EQ(first->transform()->parent(), nullptr);

    GameObject* copy = GameObject::Create("Analytics copy");
    copy->AddComponent<AnalyticManager>();
    // The Ref turns false once its object is destroyed, whereas the raw pointer would dangle. The
    // frame stepped next gives the copy time to go.
    Ref<GameObject> copyRef(copy);
    Engine::Step();
    EXPECT_FALSE(copyRef);
    EXPECT_EQ(AnalyticManager::Instance.get(), manager);

    // Each report replaces the JSON of the one before, so it is compared straight after the call.
    // The three differ in shape: an enum written by name, a number with a bool, and a key chosen
    // by the caller.
    manager->ReportBossEvent(BossEventType::Killed);
    EXPECT_EQ(manager->lastReportJson(), R"({"eventType":"Killed"})");
    manager->ReportStoryFunnel(2, true);
    EXPECT_EQ(manager->lastReportJson(), R"({"LevelIndex":2,"IsComplete":true})");
    manager->ReportEvent("LevelSelected", "levelName", std::string("Menu"));
    EXPECT_EQ(manager->lastReportJson(), R"({"levelName":"Menu"})");
    EXPECT_TRUE(sdk->events().empty());
}

TEST_F(AnalyticsTest, AReportThatCannotBeWrittenAsJsonIsLoggedAsAnError) {
    auto* manager = GameObject::Create("Analytics")->AddComponent<AnalyticManager>();
    LogCapture logs;
    // The byte 0xff never occurs in valid UTF-8, so the text cannot be put into JSON. The space
    // after it ends the hex escape.
    manager->ReportEvent("LevelSelected", "levelName", std::string("bad \xff text"));
    EXPECT_TRUE(logs.Has(LogLevel::Error, "Analytics report 'LevelSelected' could not be written as JSON"));
    // The failed report leaves no partial JSON behind.
    EXPECT_TRUE(manager->lastReportJson().empty());
}

struct StartupCase {
    const char* name;
    engine::sdk::AnalyticsDependencyStatus answer;
    bool collection;
    LogLevel level;
    const char* line;
};

class AnalyticsStartupTest : public AnalyticsTest, public ::testing::WithParamInterface<StartupCase> {};

TEST_P(AnalyticsStartupTest, SwitchesCollectionOnOnlyWhenTheSdkIsAvailable) {
    // Replaces the SDK from SetUp with one built with false. It must be set, with its answer,
    // before the component is added, since the component asks the SDK installed at that time.
    sdk = std::make_shared<engine::sdk::ScriptedAnalytics>(false);
    sdk->SetDependencyAnswer(GetParam().answer, "missing services");
    AnalyticsSdk::Set(sdk);
    LogCapture logs;
    GameObject::Create("Startup")->AddComponent<AnalyticsServiceInitialization>();
    // Runs a few frames past the start, so the count below also shows that the dependency check is
    // not repeated.
    Engine::Steps(4);
    EXPECT_EQ(sdk->dependencyChecks(), 1);
    EXPECT_EQ(sdk->isCollectionEnabled(), GetParam().collection);
    EXPECT_TRUE(logs.Has(GetParam().level, GetParam().line));
}

// The expected error text joins the status name with the reason given to SetDependencyAnswer, so
// both have to reach the log.
INSTANTIATE_TEST_SUITE_P(
    Startup, AnalyticsStartupTest,
    ::testing::Values(StartupCase{"Available", engine::sdk::AnalyticsDependencyStatus::Available, true,
                                  LogLevel::Info, "Analytics service initialized"},
                      StartupCase{"Unavailable", engine::sdk::AnalyticsDependencyStatus::Unavailable, false,
                                  LogLevel::Error, "unresolved: Unavailable (missing services)"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
