#pragma once
// The install-attribution settings, a data asset at resources/AttributionSettings.asset.json. The SDK
// key is given out by the attribution service and kept out of the content: the environment variable
// GAME_ATTRIBUTION_KEY supplies it, and `androidKey` in the asset is used only when that is not set.

#include <string>

#include "engine/core/EnumInfo.h"
#include "engine/core/Ref.h"
#include "engine/core/ScriptableObject.h"
#include "engine/sdk/attribution/Attribution.h"
#include "game/services/analytics/attribution/AttributionUserConsentBase.h"

namespace engine::sdk {
ENGINE_DECLARE_ENUM(AttributionStoreType);
}

namespace Quillon::AttributionAnalytics {

class AttributionSettings : public engine::ScriptableObject {
    ENGINE_CLASS(AttributionSettings, engine::ScriptableObject)

  public:
    static constexpr const char* kResourcePath = "resources/AttributionSettings.asset.json";
    static constexpr const char* kKeyVariable = "GAME_ATTRIBUTION_KEY";

    std::string androidKey;
    std::string iOSKey;
    bool limitUserTracking = false;
    bool _ignoreConsentFlow = false;
    bool _isIrldEnabled = false;
    bool _useCMPConsentFlow = false;
    bool _autoIAPSending = false;
    bool _sendIOSValidationIapInfo = false;
    engine::sdk::AttributionStoreType appStoreType = engine::sdk::AttributionStoreType::GooglePlay;
    engine::Ref<AttributionUserConsentBase> consentProvider;

    bool ignoreConsentFlow() const { return _ignoreConsentFlow; }
    bool isIrldEnabled() const { return _isIrldEnabled; }
    bool useCMPConsentFlow() const { return _useCMPConsentFlow; }
    bool autoIAPSending() const { return _autoIAPSending; }
    bool sendIOSValidationIapInfo() const { return _sendIOSValidationIapInfo; }

    bool IsConsentRequired() const { return _isConsentRequired; }
    void SetIsConsentRequired(bool required) { _isConsentRequired = required; }
    AttributionSettings& SetConsentRequired(bool required) {
        _isConsentRequired = required;
        return *this;
    }

    // The consent provider's answer; Undefined when the settings name no provider.
    AttributionConsentStatus ConsentStatus() const;

  private:
    bool _isConsentRequired = false;
};

}  // namespace Quillon::AttributionAnalytics
