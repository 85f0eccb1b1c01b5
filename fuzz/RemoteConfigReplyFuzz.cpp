// Feeds arbitrary bytes to the remote-configuration reply parser, then reads every value back the way
// the game does and writes the values out again as the cache would.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log/Debug.h"
#include "engine/sdk/cloud/RemoteConfigValues.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (engine::Debug::SetConsoleEnabled(false), true);
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> warnings;
    auto parsed = engine::sdk::ParseRemoteConfigReply(text, &warnings);
    if (!parsed) {
        (void)parsed.error().ToString();
        return 0;
    }
    const auto& values = *parsed;
    for (const auto& [key, value] : values.values()) {
        (void)values.GetBool(key);
        (void)values.GetInt64(key);
        (void)values.GetDouble(key);
        (void)values.GetFloat(key);
        (void)values.GetString(key);
    }
    // What we write must read back.
    auto again = engine::sdk::ParseRemoteConfigReply(engine::sdk::SerializeRemoteConfig(values));
    if (!again || again->values().size() != values.values().size()) __builtin_trap();
    return 0;
}
