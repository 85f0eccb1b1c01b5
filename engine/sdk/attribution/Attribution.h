#pragma once
// The install-attribution SDK as the game sees it: one instance per SDK key, with the store kind,
// opt-in or opt-out of named parameters, and connect (start or resume tracking).

#include <string>
#include <string_view>
#include <vector>

namespace engine::sdk {

// Numbered as the game's settings store them.
enum class AttributionStoreType { Unspecified = 0, GooglePlay = 1, Amazon = 2, Other = 3 };
const char* AttributionStoreTypeName(AttributionStoreType type);  // "unspecified", "googleplay", ...

class AttributionInstance {
  public:
    virtual ~AttributionInstance() = default;
    virtual void SetStoreType(AttributionStoreType type) = 0;
    virtual void OptIn() = 0;
    virtual void OptOut(std::vector<std::string> parameters) = 0;
    virtual void Connect() = 0;
};

class Attribution {
  public:
    virtual ~Attribution() = default;
    // The same instance for the same key, for as long as this object lives.
    virtual AttributionInstance& GetInstance(std::string_view key) = 0;
};

// A key as it may appear in logs: its length and a short fingerprint, never its characters.
std::string RedactKey(std::string_view key);

}  // namespace engine::sdk
