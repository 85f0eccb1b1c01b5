/*
 * Registers the consent answers by name, with Undefined at 0, the value zero-initialised storage
 * would hold.
 */
#include "game/services/analytics/attribution/AttributionConsentStatus.h"

namespace Quillon::AttributionAnalytics {

ENGINE_DEFINE_ENUM(AttributionConsentStatus, "Quillon.AttributionAnalytics.AttributionConsentStatus",
                   {{"Undefined", 0}, {"Accepted", 1}, {"Denied", 2}})

}  // namespace Quillon::AttributionAnalytics
