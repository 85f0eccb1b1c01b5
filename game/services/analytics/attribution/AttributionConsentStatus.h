#pragma once
// The user's answer about attribution tracking.

#include "engine/core/EnumInfo.h"

namespace Quillon::AttributionAnalytics {

enum class AttributionConsentStatus { Undefined = 0, Accepted = 1, Denied = 2 };
ENGINE_DECLARE_ENUM(AttributionConsentStatus);

}  // namespace Quillon::AttributionAnalytics
