/*
 * Brings up the attribution SDK from the settings asset and keeps its state in statics shared by
 * all callers. InitAttribution makes the callback object, finds the key, configures the instance
 * for that key and connects it. From then on the callback object reports resumes to
 * OnPauseChanged, which connects again only if that start went through.
 */
#include "game/services/analytics/attribution/AttributionProvider.h"

#include <cstdlib>
#include <stdexcept>

#include "engine/content/ContentDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/StaticReset.h"
#include "engine/log/Debug.h"
#include "game/services/analytics/attribution/AttributionCallbackObject.h"
#include "game/services/analytics/attribution/AttributionSdk.h"
#include "game/services/analytics/attribution/AttributionSettings.h"

using namespace engine;

namespace Quillon::AttributionAnalytics {

std::function<void()> AttributionProvider::OnInitialized;
Ref<AttributionSettings> AttributionProvider::_settings;
Ref<AttributionCallbackObject> AttributionProvider::_behaviour;
bool AttributionProvider::_started = false;

// A friend of the provider, because the reset has to reach its private statics. Clearing them
// makes the next test load its own settings and start unstarted.
struct AttributionProviderReset {
    static void Reset() {
        AttributionProvider::OnInitialized = nullptr;
        AttributionProvider::_settings.reset();
        AttributionProvider::_behaviour.reset();
        AttributionProvider::_started = false;
    }
};

ENGINE_ON_TEST_RESET() {
    AttributionProviderReset::Reset();
}

AttributionSettings& AttributionProvider::Settings() {
    // The reference is tested on each call, so the asset is looked up again if the held one is
    // gone.
    if (AttributionSettings* settings = _settings.get()) return *settings;
    std::string error;
    // The cast also yields null for an asset of another type at this path, which is then reported
    // the same way as a missing one.
    auto* settings = dynamic_cast<AttributionSettings*>(
        ContentDatabase::FindAsset(AttributionSettings::kResourcePath, error));
    if (!settings) {
        std::string message = std::string("AttributionSettings not found: add ") +
                              AttributionSettings::kResourcePath +
                              " (type Quillon.AttributionAnalytics.AttributionSettings) to the content";
        Debug::LogError("{}", message);
        throw std::runtime_error(message);
    }
    _settings = settings;
    return *settings;
}

AttributionCallbackObject* AttributionProvider::GetBehaviour() {
    if (AttributionCallbackObject* behaviour = _behaviour.get()) return behaviour;
    GameObject* go = GameObject::Create("AttributionCallbackObject");
    _behaviour = go->AddComponent<AttributionCallbackObject>();
    DontDestroyOnLoad(go);
    return _behaviour.get();
}

std::string AttributionProvider::GetCurrentPlatformKey() {
    // A variable that is set but empty counts as unset, so the asset's key is used instead. When
    // the variable has text, the settings are not touched here.
    if (const char* key = std::getenv(AttributionSettings::kKeyVariable); key && *key) return key;
    return Settings().androidKey;
}

sdk::AttributionInstance& AttributionProvider::AttributionConnect() {
    return AttributionSdk::Get().GetInstance(GetCurrentPlatformKey());
}

void AttributionProvider::InitAttribution() {
    GetBehaviour();
    // Loaded before the key check, so a missing asset throws even when the environment supplies
    // the key.
    AttributionSettings& settings = Settings();
    const std::string key = GetCurrentPlatformKey();
    if (key.empty()) {
        // An empty key would start tracking that the service can never attribute.
        Debug::LogWarning("Attribution is not started: no SDK key (set {} or androidKey in {})",
                          AttributionSettings::kKeyVariable, AttributionSettings::kResourcePath);
        return;
    }
    sdk::AttributionInstance& instance = AttributionSdk::Get().GetInstance(key);
    // Store type and tracking choice are set before Connect, so the first connection already goes
    // out under them.
    instance.SetStoreType(settings.appStoreType);
    if (settings.limitUserTracking)
        instance.OptOut({"advertising_id"});
    else
        instance.OptIn();
    instance.Connect();
    // Set only after Connect, so a start abandoned for want of a key leaves OnPauseChanged idle.
    _started = true;
    Debug::Log("Attribution initialized");
    if (OnInitialized) {
        // Moved out and cleared before the call, so the callback may assign a new OnInitialized
        // without having it wiped afterwards, and a repeated start does not run the old one again.
        auto callback = std::move(OnInitialized);
        OnInitialized = nullptr;
        callback();
    }
}

void AttributionProvider::OnPauseChanged(bool pause) {
    if (pause) return;
    // Before the start there is nothing to resume, and the key may not be set yet.
    if (!_started) return;
    // The key is read again here, so this reaches the instance configured at the start only while
    // the key stays the same.
    AttributionConnect().Connect();
}

}  // namespace Quillon::AttributionAnalytics
