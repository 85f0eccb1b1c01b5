/*
 * Registers the abstract consent source, whose CheckOptInValue each concrete asset type supplies.
 */
#include "game/services/analytics/attribution/AttributionUserConsentBase.h"

namespace Quillon::AttributionAnalytics {

ENGINE_REGISTER(AttributionUserConsentBase, "Quillon.AttributionAnalytics.AttributionUserConsentBase") {}

}  // namespace Quillon::AttributionAnalytics
