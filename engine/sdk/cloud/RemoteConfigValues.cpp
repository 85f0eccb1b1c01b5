/*
 * Turns configuration JSON into typed values, answers typed lookups with a default, and writes the
 * values out again for the cache. ParseRemoteConfigReply picks the stored type from the JSON kind;
 * the getters then convert between the two number types, but not from strings or booleans. The
 * origin is not part of the JSON, so a parsed result stays at Default until its caller sets
 * another.
 */
#include "engine/sdk/cloud/RemoteConfigValues.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/io/JsonDocument.h"
#include "engine/io/JsonWriter.h"
#include "engine/log/Debug.h"

namespace engine::sdk {
namespace {

// The cases follow the order of the types in ConfigValue (bool, int64_t, double, string);
// reordering the variant without changing them would make the warnings name the wrong type.
const char* KindOf(const ConfigValue& v) {
    switch (v.index()) {
        case 0:
            return "a boolean";
        case 1:
            return "an integer";
        case 2:
            return "a number";
        default:
            return "a string";
    }
}

void WarnType(std::string_view key, const ConfigValue& v, const char* wanted) {
    Debug::LogWarning("Remote configuration: '{}' is {}, not {}; the default is used", key, KindOf(v),
                      wanted);
}

}  // namespace

const char* ConfigOriginName(ConfigOrigin origin) {
    switch (origin) {
        case ConfigOrigin::Default:
            return "default";
        case ConfigOrigin::Cached:
            return "cached";
        case ConfigOrigin::Remote:
            return "remote";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "?";
}

bool RemoteConfigValues::GetBool(std::string_view key, bool defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (const bool* b = std::get_if<bool>(&it->second)) return *b;
    WarnType(key, it->second, "a boolean");
    return defaultValue;
}

int64_t RemoteConfigValues::GetInt64(std::string_view key, int64_t defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (const int64_t* i = std::get_if<int64_t>(&it->second)) return *i;
    // The trunc comparison lets 90.0 through as 90 and stops 90.5 and NaN. The bound lies just
    // below 2^63 (about 9.22e18), so the cast cannot overflow; a larger double gives the warning
    // and the default.
    if (const double* d = std::get_if<double>(&it->second);
        d && std::trunc(*d) == *d && std::abs(*d) < 9.2e18)
        return int64_t(*d);
    WarnType(key, it->second, "an integer");
    return defaultValue;
}

double RemoteConfigValues::GetDouble(std::string_view key, double defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (const double* d = std::get_if<double>(&it->second)) return *d;
    // A reply that writes 90 is stored as an integer, so a caller asking for a double needs this
    // conversion. Beyond 2^53 the result may be rounded.
    if (const int64_t* i = std::get_if<int64_t>(&it->second)) return double(*i);
    WarnType(key, it->second, "a number");
    return defaultValue;
}

float RemoteConfigValues::GetFloat(std::string_view key, float defaultValue) const {
    // The default passes through double and back unchanged, while a stored double is rounded to
    // float precision. A type warning says "a number", as for GetDouble.
    return float(GetDouble(key, defaultValue));
}

std::string RemoteConfigValues::GetString(std::string_view key, std::string_view defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::string(defaultValue);
    if (const std::string* s = std::get_if<std::string>(&it->second)) return *s;
    WarnType(key, it->second, "a string");
    return std::string(defaultValue);
}

JsonResult<RemoteConfigValues> ParseRemoteConfigReply(std::string_view text,
                                                      std::vector<std::string>* warnings) {
    auto doc = JsonDocument::Parse(text);
    if (!doc) return doc.error();
    JsonValue root = doc->root();
    if (!root.isObject())
        return root.Error(fmt::format("expected an object, found {}", JsonValue::KindName(root.kind())));
    JsonValue values = root["values"];
    // A missing member and one of the wrong kind both fail, with different messages. An empty
    // object passes and gives a result without values.
    if (!values.isObject())
        return values.isMissing() ? values.Error("missing; expected an object of values")
                                  : values.Error(fmt::format("expected an object, found {}",
                                                             JsonValue::KindName(values.kind())));
    RemoteConfigValues out;
    for (const std::string& key : values.keys()) {
        JsonValue v = values[key];
        switch (v.kind()) {
            case JsonValue::Kind::Bool:
                out.Set(key, *v.AsBool());
                break;
            case JsonValue::Kind::Integer: {
                // An integer literal can exceed int64_t: 10000000000000000000 is above the maximum
                // of about 9.22e18, so it is kept as the double 1e19. GetDouble then returns it,
                // while GetInt64 warns and gives its default.
                auto i = v.AsInt64();
                if (i)
                    out.Set(key, *i);
                else
                    out.Set(key, *v.AsDouble());  // beyond int64: keep it as a number
                break;
            }
            case JsonValue::Kind::Number:
                out.Set(key, *v.AsDouble());
                break;
            case JsonValue::Kind::String:
                out.Set(key, *v.AsString());
                break;
            default:
                // The key stays absent from the result, so a later getter returns its default
                // without a type warning.
                if (warnings)
                    warnings->push_back(v.Error(fmt::format("{} is not a boolean, number or string; left out",
                                                            JsonValue::KindName(v.kind())))
                                            .ToString());
                break;
        }
    }
    return out;
}

// Writes the "values" wrapper that ParseRemoteConfigReply requires, so the cache goes through the
// same parser as a reply. The origin is left out; whoever reads the text back has to set it.
std::string SerializeRemoteConfig(const RemoteConfigValues& values) {
    JsonWriter w;
    w.BeginObject().Key("values").BeginObject();
    for (const auto& [key, v] : values.values()) {
        w.Key(key);
        if (const bool* b = std::get_if<bool>(&v))
            w.Bool(*b);
        else if (const int64_t* i = std::get_if<int64_t>(&v))
            w.Int(*i);
        else if (const double* d = std::get_if<double>(&v))
            w.Double(*d);
        else
            w.String(std::get<std::string>(v));
    }
    w.EndObject().EndObject();
    return w.str();
}

}  // namespace engine::sdk
