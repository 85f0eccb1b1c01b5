/*
 * Builds the settings that LocalCloudServices takes, with a ten-second HTTP timeout; an
 * environment variable that is set but empty counts as unset, so the preference decides.
 */
#include "engine/sdk/cloud/CloudSettings.h"

#include <cstdlib>

#include "engine/io/PreferenceStore.h"

namespace engine::sdk {

CloudSettings CloudSettings::FromEnvironment(std::filesystem::path dataFolder) {
    CloudSettings s;
    s.dataFolder = std::move(dataFolder);
    s.http.timeout = std::chrono::milliseconds(10000);
    if (const char* env = std::getenv(kUrlVariable); env && env[0] != '\0')
        s.remoteConfigUrl = env;
    else
        s.remoteConfigUrl = PreferenceStore::Get().GetString(kUrlPreference);
    return s;
}

}  // namespace engine::sdk
