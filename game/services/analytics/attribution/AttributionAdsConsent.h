#pragma once
// The user's consent as the ads-mediation SDK knows it: only an explicit refusal counts as denied.

#include "game/services/analytics/attribution/AttributionUserConsentBase.h"

namespace Quillon::AttributionAnalytics {

class AttributionAdsConsent : public AttributionUserConsentBase {
    ENGINE_CLASS(AttributionAdsConsent, AttributionUserConsentBase)

  public:
    AttributionConsentStatus CheckOptInValue() const override;
};

}  // namespace Quillon::AttributionAnalytics
