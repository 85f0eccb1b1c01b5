#include "game/services/analytics/AnalyticsSdk.h"

#include "engine/core/StaticReset.h"
#include "engine/io/PreferenceStore.h"
#include "engine/sdk/analytics/JsonLinesAnalytics.h"

namespace {

// Never destroyed, like the engine's own world: the SDK objects use engine state that is gone by the
// time statics are destroyed at exit. Tests empty it through the reset hook.
std::shared_ptr<engine::sdk::Analytics>& Current() {
    static auto* sdk = new std::shared_ptr<engine::sdk::Analytics>();
    return *sdk;
}

// The folder the app opened the preferences in, so the events file sits beside them. Runs that chose no
// data folder (tools, tests) keep it in the temporary folder rather than in the player's.
std::filesystem::path DataFolder() {
    const auto& prefs = engine::PreferenceStore::Get().filePath();
    return prefs.empty() ? std::filesystem::temp_directory_path() / "fps-sandbox" : prefs.parent_path();
}

}  // namespace

ENGINE_ON_TEST_RESET() {
    Current().reset();
}

engine::sdk::Analytics& AnalyticsSdk::Get() {
    auto& analytics = Current();
    // Collection starts off; the start-up check switches it on once the SDK is usable.
    if (!analytics) analytics = std::make_shared<engine::sdk::JsonLinesAnalytics>(DataFolder(), false);
    return *analytics;
}

void AnalyticsSdk::Set(std::shared_ptr<engine::sdk::Analytics> analytics) {
    Current() = std::move(analytics);
}
