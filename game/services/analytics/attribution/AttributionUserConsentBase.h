#pragma once
// Where the attribution settings get the user's consent from (a data asset, so content picks the source).

#include "engine/core/ScriptableObject.h"
#include "game/services/analytics/attribution/AttributionConsentStatus.h"

namespace Quillon::AttributionAnalytics {

class AttributionUserConsentBase : public engine::ScriptableObject {
    ENGINE_CLASS(AttributionUserConsentBase, engine::ScriptableObject)

  public:
    virtual AttributionConsentStatus CheckOptInValue() const = 0;
};

}  // namespace Quillon::AttributionAnalytics
