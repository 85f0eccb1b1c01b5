#pragma once
// One delivery of remote configuration: typed values by key and where they came from.
//
// The service's reply (and our cache file) is a JSON object whose "values" member maps keys to
// booleans, numbers or strings:
//   {"values": {"AppStartAd": true, "TimerAdDelay": 90, "UnapprovedVersion": "1.4.0"}}

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/io/JsonResult.h"

namespace engine::sdk {

enum class ConfigOrigin { Default, Cached, Remote };
const char* ConfigOriginName(ConfigOrigin origin);  // "default", "cached", "remote"

using ConfigValue = std::variant<bool, int64_t, double, std::string>;

class RemoteConfigValues {
  public:
    ConfigOrigin origin() const { return origin_; }
    void SetOrigin(ConfigOrigin origin) { origin_ = origin; }

    bool Has(std::string_view key) const { return values_.find(key) != values_.end(); }
    void Set(std::string key, ConfigValue value) {
        values_.insert_or_assign(std::move(key), std::move(value));
    }
    const std::map<std::string, ConfigValue, std::less<>>& values() const { return values_; }

    // A missing key gives the default; a value of another type gives the default and a warning.
    // Numbers read as each other (an integral double reads as an integer).
    bool GetBool(std::string_view key, bool defaultValue = false) const;
    int64_t GetInt64(std::string_view key, int64_t defaultValue = 0) const;
    double GetDouble(std::string_view key, double defaultValue = 0.0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

  private:
    ConfigOrigin origin_ = ConfigOrigin::Default;
    std::map<std::string, ConfigValue, std::less<>> values_;
};

// Reads a reply. A reply that is not JSON, not an object or has no "values" object is an error; a
// single value of the wrong kind (null, array, object) is left out and described in `warnings`.
JsonResult<RemoteConfigValues> ParseRemoteConfigReply(std::string_view text,
                                                      std::vector<std::string>* warnings = nullptr);

// The same format, for the cache file.
std::string SerializeRemoteConfig(const RemoteConfigValues& values);

}  // namespace engine::sdk
