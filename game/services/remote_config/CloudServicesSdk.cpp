#include "game/services/remote_config/CloudServicesSdk.h"

#include "engine/core/StaticReset.h"
#include "engine/io/PreferenceStore.h"
#include "engine/sdk/cloud/LocalCloudServices.h"

namespace {

// Never destroyed, like the engine's own world: the SDK objects use engine state that is gone by the
// time statics are destroyed at exit. Tests empty it through the reset hook.
std::shared_ptr<engine::sdk::CloudServices>& Current() {
    static auto* sdk = new std::shared_ptr<engine::sdk::CloudServices>();
    return *sdk;
}

// The folder the app opened the preferences in, so the cache sits beside them. Runs that chose no
// data folder (tools, tests) keep it in the temporary folder rather than in the player's.
std::filesystem::path DataFolder() {
    const auto& prefs = engine::PreferenceStore::Get().filePath();
    return prefs.empty() ? std::filesystem::temp_directory_path() / "fps-sandbox" : prefs.parent_path();
}

}  // namespace

ENGINE_ON_TEST_RESET() {
    Current().reset();
}

engine::sdk::CloudServices& CloudServicesSdk::Get() {
    auto& services = Current();
    if (!services)
        services = std::make_shared<engine::sdk::LocalCloudServices>(
            engine::sdk::CloudSettings::FromEnvironment(DataFolder()));
    return *services;
}

void CloudServicesSdk::Set(std::shared_ptr<engine::sdk::CloudServices> services) {
    Current() = std::move(services);
}
