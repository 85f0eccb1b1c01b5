/*
 * Covers the logging attribution, which writes its calls to the log under a redacted key, and the
 * scripted one, which records them in a list. Both hand out an instance by key, and the calls go
 * to that instance.
 */
#include <gtest/gtest.h>

#include "engine/log/LogCapture.h"
#include "engine/sdk/attribution/LoggingAttribution.h"
#include "engine/sdk/attribution/ScriptedAttribution.h"

namespace engine::sdk {
namespace {

// The key begins with a distinctive piece of text, so the log can be searched for part of it as
// well as the whole.
constexpr const char* kKey = "s3cr3tAttributionKey0123456789";

TEST(LoggingAttribution, LogsEveryCallButNeverTheKey) {
    Debug::SetConsoleEnabled(false);
    LogCapture log;
    LoggingAttribution attribution;
    auto& instance = attribution.GetInstance(kKey);
    instance.SetStoreType(AttributionStoreType::GooglePlay);
    instance.OptOut({"advertising_id"});
    instance.Connect();
    // The same key gives the same object, which is why Connect through a second lookup brings the
    // count to 2.
    EXPECT_EQ(&attribution.GetInstance(kKey), &instance);
    attribution.GetInstance(kKey).Connect();
    Debug::SetConsoleEnabled(true);

    EXPECT_EQ(instance.storeType(), AttributionStoreType::GooglePlay);
    EXPECT_FALSE(instance.optedIn());
    EXPECT_EQ(instance.optedOut(), (std::set<std::string>{"advertising_id"}));
    EXPECT_EQ(instance.connectCount(), 2);
    // Without enough captured lines the loop below would pass without having checked anything.
    ASSERT_GE(log.lines().size(), 5u);
    for (const auto& line : log.lines()) {
        EXPECT_EQ(line.text.find(kKey), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("s3cr3t"), std::string::npos) << line.text;
    }
    EXPECT_TRUE(log.Has(LogLevel::Info, RedactKey(kKey) + ": opt out of advertising_id"));
    EXPECT_TRUE(log.Has(LogLevel::Info, "googleplay"));
}

TEST(RedactKey, TellsKeysApartWithoutShowingThem) {
    // The two keys begin and end alike, so the redacted form has to depend on the part between.
    EXPECT_NE(RedactKey("key-one-aaaaaaaa"), RedactKey("key-two-aaaaaaaa"));
    EXPECT_EQ(RedactKey("abc"), RedactKey("abc"));
    EXPECT_EQ(RedactKey("abc").find("abc"), std::string::npos);
    EXPECT_EQ(RedactKey(""), "key(empty)");
}

TEST(ScriptedAttribution, RecordsCallsInOrder) {
    ScriptedAttribution attribution;
    auto& i = attribution.GetInstance(kKey);
    i.SetStoreType(AttributionStoreType::Amazon);
    i.OptIn();
    i.Connect();
    // The lookup and the calls on the instance go into one list, which keeps their order relative
    // to each other.
    EXPECT_EQ(attribution.calls(), (std::vector<std::string>{"GetInstance " + RedactKey(kKey),
                                                             "SetStoreType amazon", "OptIn", "Connect"}));
}

}  // namespace
}  // namespace engine::sdk
