#pragma once
// Starts the install-attribution SDK once the ads SDK is ready, honouring the settings' tracking limit,
// and connects again each time the application returns from the background.

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/sdk/attribution/Attribution.h"

namespace Quillon::AttributionAnalytics {

class AttributionCallbackObject;
class AttributionSettings;

class AttributionProvider {
  public:
    // Runs once after the first start, then is cleared.
    static std::function<void()> OnInitialized;

    static void InitAttribution();
    // The settings asset, loaded on first use; throws (after logging) when the content has none.
    static AttributionSettings& Settings();
    // The callback object, made on first use and kept across scene changes.
    static AttributionCallbackObject* GetBehaviour();
    // The SDK key: GAME_ATTRIBUTION_KEY when set, else the settings' androidKey.
    static std::string GetCurrentPlatformKey();
    static engine::sdk::AttributionInstance& AttributionConnect();
    static void OnPauseChanged(bool pause);
    static void SendAttributionInfo() {}

    static bool isStarted() { return _started; }

  private:
    static engine::Ref<AttributionSettings> _settings;
    static engine::Ref<AttributionCallbackObject> _behaviour;
    static bool _started;
    friend struct AttributionProviderReset;
};

}  // namespace Quillon::AttributionAnalytics
