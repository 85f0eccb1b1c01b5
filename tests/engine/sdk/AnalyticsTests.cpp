/*
 * Checks two analytics back ends: one that appends each event to a file as a line of JSON, and a
 * scripted one that keeps events in memory. The tests log events, read them back and compare
 * names, parameter types and the count of events dropped while collection was off. The dependency
 * check answers through an object that is polled after pumping frames, so its result must not be
 * read straight after the call.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "engine/io/JsonDocument.h"
#include "engine/log/Debug.h"
#include "engine/sdk/analytics/JsonLinesAnalytics.h"
#include "engine/sdk/analytics/ScriptedAnalytics.h"
#include "tests/engine/io/support/TestSupport.h"

namespace engine::sdk {
namespace {

// Splits the file at line breaks. A final line break adds no empty entry, so "a\nb\n" gives two
// lines and the size equals the number of events.
std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::vector<std::string> out;
    std::istringstream in(test::ReadText(file));
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

TEST(JsonLinesAnalytics, WritesOneLinePerEventWithTypedParameters) {
    test::TempFolder folder;
    JsonLinesAnalytics analytics(folder.path());
    // Whole is 2.0 on purpose: a double without a fraction must still be read back as a Number and
    // not turn into an Integer.
    const AnalyticsParam params[] = {AnalyticsParam::Text("GameMode", "TOILETS"),
                                     AnalyticsParam::Int("Kills", 7), AnalyticsParam::Double("Ratio", 0.5),
                                     AnalyticsParam::Double("Whole", 2.0)};
    analytics.LogEvent("PlayGameMode", params);
    analytics.LogEvent("PlayTowerDefence");

    // The file is read while analytics is still alive, so a logged event has to reach it without
    // waiting for the destructor.
    const auto lines = Lines(analytics.filePath());
    ASSERT_EQ(lines.size(), 2u);
    auto first = JsonDocument::Parse(lines[0]);
    ASSERT_TRUE(first.ok()) << first.error().ToString();
    JsonValue e = first->root();
    EXPECT_EQ(*GetString(e, "event"), "PlayGameMode");
    EXPECT_TRUE(GetString(e, "time").ok());
    JsonValue p = e["params"];
    ASSERT_EQ(p.size(), 4u);
    // Pairs the type name written in the file with the JSON kind its value parses to, so that the
    // two cannot drift apart.
    struct Expect {
        const char* name;
        const char* type;
        JsonValue::Kind kind;
    };
    const Expect expect[] = {{"GameMode", "text", JsonValue::Kind::String},
                             {"Kills", "int64", JsonValue::Kind::Integer},
                             {"Ratio", "double", JsonValue::Kind::Number},
                             {"Whole", "double", JsonValue::Kind::Number}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(*GetString(p[i], "name"), expect[i].name);
        EXPECT_EQ(*GetString(p[i], "type"), expect[i].type);
        EXPECT_EQ(p[i]["value"].kind(), expect[i].kind) << expect[i].name;
    }
    EXPECT_EQ(*GetString(p[0], "value"), "TOILETS");
    EXPECT_EQ(*GetInt64(p[1], "value"), 7);
    EXPECT_EQ(*GetDouble(p[2], "value"), 0.5);

    auto second = JsonDocument::Parse(lines[1]);
    ASSERT_TRUE(second.ok());
    EXPECT_EQ(*GetString(second->root(), "event"), "PlayTowerDefence");
    EXPECT_EQ(second->root()["params"].size(), 0u);
    // An event without parameters still carries the array, so a reader of the file need not treat
    // it as a special case. Size alone would not tell an empty array from an empty object.
    EXPECT_TRUE(second->root()["params"].isArray());
}

TEST(JsonLinesAnalytics, DropsEventsWhileCollectionIsOff) {
    test::TempFolder folder;
    // The second argument starts the object with collection off.
    JsonLinesAnalytics analytics(folder.path(), false);
    analytics.LogEvent("PlaySandbox");
    analytics.SetCollectionEnabled(true);
    analytics.LogEvent("PlayStoryMode");
    const auto lines = Lines(analytics.filePath());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("PlayStoryMode"), std::string::npos);
    // The event logged while off is counted but not kept for later, so switching collection on
    // does not bring it back.
    EXPECT_EQ(analytics.droppedCount(), 1);
}

TEST(JsonLinesAnalytics, DependencyCheckAnswersInALaterFrame) {
    test::TempFolder folder;
    JsonLinesAnalytics good(folder.path());
    auto ok = good.CheckAndFixDependencies();
    EXPECT_FALSE(ok->isDone());
    test::PumpFrames(2);
    ASSERT_TRUE(ok->isDone());
    EXPECT_EQ(ok->status(), AnalyticsDependencyStatus::Available);

    // A plain file takes the path, so no folder can be made there and the check has to answer
    // Unavailable.
    test::WriteText(folder / "blocked", "a file where a folder should be");
    JsonLinesAnalytics bad(folder / "blocked");
    // The error this causes is expected, so it is kept off the console until both calls are done.
    Debug::SetConsoleEnabled(false);
    auto no = bad.CheckAndFixDependencies();
    bad.LogEvent("PlaySandbox");  // lost, with one error, never a crash
    Debug::SetConsoleEnabled(true);
    test::PumpFrames(2);
    ASSERT_TRUE(no->isDone());
    EXPECT_EQ(no->status(), AnalyticsDependencyStatus::Unavailable);
    // The reason must mention the path, so that a failed check can be traced to its folder.
    EXPECT_NE(no->reason().find("blocked"), std::string::npos);
}

TEST(ScriptedAnalytics, KeepsEventsAndAnswersTheCheckAsScripted) {
    ScriptedAnalytics analytics;
    analytics.LogEvent("before");  // collection starts off, as the game switches it on after the check
    // The answer is set before the check is asked for.
    analytics.SetDependencyAnswer(AnalyticsDependencyStatus::Unavailable, "missing");
    auto check = analytics.CheckAndFixDependencies();
    test::PumpFrames(2);
    EXPECT_EQ(check->status(), AnalyticsDependencyStatus::Unavailable);
    analytics.SetCollectionEnabled(true);
    const AnalyticsParam p[] = {AnalyticsParam::Int("LevelIndex", 3)};
    analytics.LogEvent("StoryLevelEvent", p);
    ASSERT_EQ(analytics.events().size(), 1u);
    // std::get throws when the variant holds another type, so this also proves the value was
    // stored as an int64_t.
    EXPECT_EQ(std::get<int64_t>(analytics.events()[0].params[0].value), 3);
    // The one dropped event is "before", logged while collection was still off.
    EXPECT_EQ(analytics.droppedCount(), 1);
}

}  // namespace
}  // namespace engine::sdk
