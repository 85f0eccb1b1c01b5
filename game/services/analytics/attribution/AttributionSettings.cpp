/*
 * Maps the settings asset's content names onto the members, and passes the consent question on to
 * whichever provider the asset refers to.
 */
#include "game/services/analytics/attribution/AttributionSettings.h"

namespace engine::sdk {
ENGINE_DEFINE_ENUM(AttributionStoreType, "AttributionStoreType",
                   {{"unspecified", 0}, {"googleplay", 1}, {"amazon", 2}, {"other", 3}})
}

namespace Quillon::AttributionAnalytics {

// The quoted names are the asset's keys and must stay as they are for existing content to load,
// though several differ from their members by the leading underscore. _isConsentRequired is not
// registered, so it starts false and changes only through its setters.
ENGINE_REGISTER(AttributionSettings, "Quillon.AttributionAnalytics.AttributionSettings") {
    r.Field("androidKey", &AttributionSettings::androidKey);
    r.Field("iOSKey", &AttributionSettings::iOSKey);
    r.Field("limitUserTracking", &AttributionSettings::limitUserTracking);
    r.Field("ignoreConsentFlow", &AttributionSettings::_ignoreConsentFlow);
    r.Field("isIrldEnabled", &AttributionSettings::_isIrldEnabled);
    r.Field("useCMPConsentFlow", &AttributionSettings::_useCMPConsentFlow);
    r.Field("autoIAPSending", &AttributionSettings::_autoIAPSending);
    r.Field("sendIOSValidationIapInfo", &AttributionSettings::_sendIOSValidationIapInfo);
    r.Field("appStoreType", &AttributionSettings::appStoreType);
    r.Field("consentProvider", &AttributionSettings::consentProvider);
}

AttributionConsentStatus AttributionSettings::ConsentStatus() const {
    // The provider is asked on every call and its answer is not stored, so a changed consent shows
    // at once.
    const AttributionUserConsentBase* provider = consentProvider.get();
    return provider ? provider->CheckOptInValue() : AttributionConsentStatus::Undefined;
}

}  // namespace Quillon::AttributionAnalytics
