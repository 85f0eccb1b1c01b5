/*
 * Answers the consent question by asking the ads SDK afresh on each call.
 */
#include "game/services/analytics/attribution/AttributionAdsConsent.h"

#include "game/services/ads/AdsMediationSdk.h"

namespace Quillon::AttributionAnalytics {

ENGINE_REGISTER(AttributionAdsConsent, "Quillon.AttributionAnalytics.AttributionAdsConsent") {}

AttributionConsentStatus AttributionAdsConsent::CheckOptInValue() const {
    // Every status other than Denied becomes Accepted, so callers never get Undefined from this
    // source.
    return AdsMediationSdk::Get().consentStatus() == engine::sdk::AdConsentStatus::Denied
               ? AttributionConsentStatus::Denied
               : AttributionConsentStatus::Accepted;
}

}  // namespace Quillon::AttributionAnalytics
