/*
 * Checks reading JSON through typed getters and writing it with JsonWriter. A parsed document
 * hands out values that remember their path, so a getter can name the exact place of a missing or
 * mistyped value. Getters return a result holding a value or an error, and bad input is reported
 * the same way rather than thrown. The writer test parses its own output back to compare values.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/io/JsonDocument.h"
#include "engine/io/JsonWriter.h"

namespace engine {
namespace {

// Holds deliberate misfits: a number among the image links, a null, and a Big value above the
// 32-bit limit of 2147483647.
constexpr const char* kLinks = R"({"Bundles": [
    {"ID": "b1", "AppLink": "market://details?id=x", "ImageLinks": ["http://h/1.png", 7], "Ratio": 0.5,
     "Count": 3, "Big": 3000000000, "Flag": true, "Nothing": null}
]})";

TEST(JsonDocument, TypedGettersReadValuesAndNameThePathOfWrongOnes) {
    auto doc = JsonDocument::Parse(kLinks);
    ASSERT_TRUE(doc.ok()) << doc.error().ToString();
    JsonValue bundle = doc->root()["Bundles"][0];
    EXPECT_EQ(*GetString(bundle, "ID"), "b1");
    EXPECT_EQ(*GetDouble(bundle, "Ratio"), 0.5);
    EXPECT_EQ(*GetInt(bundle, "Count"), 3);
    EXPECT_EQ(*GetDouble(bundle, "Count"), 3.0);  // integers read as numbers
    EXPECT_EQ(*GetInt64(bundle, "Big"), 3000000000);
    EXPECT_TRUE(*GetBool(bundle, "Flag"));
    EXPECT_EQ(bundle["ImageLinks"].size(), 2u);

    struct Bad {
        JsonResult<std::string> result;
        const char* text;
    };
    // Indexing something absent gives a missing value that can be indexed further, so
    // Bundles[5].ID reports its full path. A default covers absence only: a value of the wrong
    // type, or a parent that is not an object, is still an error.
    const Bad cases[] = {
        {bundle["ImageLinks"][1].AsString(), "Bundles[0].ImageLinks[1]: expected a string, found an integer"},
        {GetString(bundle, "Missing"), "Bundles[0].Missing: missing; expected a string"},
        {GetString(bundle, "Count", "fallback"), "Bundles[0].Count: expected a string, found an integer"},
        {GetString(doc->root()["Bundles"], "ID", "x"), "Bundles: expected an object, found an array"},
        {doc->root()["Bundles"][5]["ID"].AsString(), "Bundles[5].ID: missing; expected a string"},
    };
    for (const Bad& c : cases) {
        ASSERT_FALSE(c.result.ok()) << c.text;
        EXPECT_EQ(c.result.error().ToString(), c.text);
    }
    // The optional form still hands back its default next to the error.
    EXPECT_EQ(GetString(bundle, "Count", "fallback").value(), "fallback");
}

TEST(JsonDocument, OptionalGettersTakeMissingAndNullAsTheDefault) {
    auto doc = JsonDocument::Parse(kLinks);
    JsonValue bundle = doc->root()["Bundles"][0];
    auto missing = GetInt(bundle, "Absent", 9);
    auto null = GetInt(bundle, "Nothing", 9);
    EXPECT_TRUE(missing.ok());
    EXPECT_EQ(*missing, 9);
    EXPECT_TRUE(null.ok());
    EXPECT_EQ(*null, 9);
}

// Values are refused rather than rounded or wrapped: 2.5 is no int, 1e300 exceeds the float range
// of about 3.4e38 but fits a double, and u is 2^64 - 1, above the int64 limit of 2^63 - 1.
TEST(JsonDocument, NumbersOutsideTheWantedRangeAreErrors) {
    auto doc =
        JsonDocument::Parse(R"({"big": 3000000000, "frac": 2.5, "huge": 1e300, "u": 18446744073709551615})");
    JsonValue o = doc->root();
    EXPECT_FALSE(GetInt(o, "big").ok());
    EXPECT_FALSE(GetInt(o, "frac").ok());
    EXPECT_FALSE(GetFloat(o, "huge").ok());
    EXPECT_FALSE(GetInt64(o, "u").ok());
    EXPECT_TRUE(GetDouble(o, "huge").ok());
}

TEST(JsonDocument, BadTextGivesAnErrorInsteadOfThrowing) {
    const std::string deep(100000, '[');
    const char* texts[] = {"", "{", "{\"a\": }", "[1, 2,]", "\"\xff\"", "nul", "{\"a\":1} trailing"};
    for (const char* t : texts) {
        auto doc = JsonDocument::Parse(t);
        EXPECT_FALSE(doc.ok()) << t;
        EXPECT_FALSE(doc.error().message.empty());
        // Even after a failed parse the root can be asked for and is simply missing.
        EXPECT_TRUE(doc->root().isMissing());
    }
    // A depth limit has to stop the 100000 open brackets with an error of its own.
    auto doc = JsonDocument::Parse(deep);
    ASSERT_FALSE(doc.ok());
    EXPECT_NE(doc.error().message.find("nested deeper"), std::string::npos);
}

// The int is -(2^53 + 1), which a double cannot hold, so it shows that integers stay integers. A
// lone \xC3 is an unfinished UTF-8 sequence and comes back as U+FFFD, the bytes EF BF BD. JSON has
// no NaN, so it is written as null.
TEST(JsonWriter, WritesTextThatParsesBackToTheSameValues) {
    JsonWriter w;
    w.BeginObject()
        .Member("text", "quote \" backslash \\ newline \n tab \t bell \x07 bad \xC3 end")
        .Member("int", int64_t(-9007199254740993))
        .Member("double", 0.1)
        .Member("whole", 2.0)
        .Member("nan", std::nan(""))
        .Member("yes", true)
        .Key("list")
        .BeginArray()
        .Int(1)
        .BeginObject()
        .EndObject()
        .Null()
        .EndArray()
        .EndObject();
    auto doc = JsonDocument::Parse(w.str());
    ASSERT_TRUE(doc.ok()) << doc.error().ToString() << "\n" << w.str();
    JsonValue o = doc->root();
    EXPECT_EQ(*GetString(o, "text"),
              "quote \" backslash \\ newline \n tab \t bell \x07 bad \xEF\xBF\xBD end");
    EXPECT_EQ(*GetInt64(o, "int"), -9007199254740993);
    EXPECT_EQ(*GetDouble(o, "double"), 0.1);
    EXPECT_EQ(o["whole"].kind(), JsonValue::Kind::Number);  // stays a double, not an integer
    EXPECT_TRUE(o["nan"].isNull());
    EXPECT_EQ(o["list"].size(), 3u);
    EXPECT_TRUE(o["list"][1].isObject());
}

}  // namespace
}  // namespace engine
