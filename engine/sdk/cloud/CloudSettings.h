#pragma once
// Where the local cloud stand-in keeps its files and fetches its values from.

#include <filesystem>
#include <string>

#include "engine/io/HttpRequest.h"

namespace engine::sdk {

struct CloudSettings {
    std::filesystem::path dataFolder;  // cache and anonymous player id live here
    std::string remoteConfigUrl;       // empty: nothing is fetched; cache or defaults are reported
    HttpOptions http;

    static constexpr const char* kUrlVariable = "GAME_REMOTE_CONFIG_URL";
    static constexpr const char* kUrlPreference = "RemoteConfigUrl";

    // The address from the environment variable, else from the preference of that name.
    static CloudSettings FromEnvironment(std::filesystem::path dataFolder);
};

}  // namespace engine::sdk
