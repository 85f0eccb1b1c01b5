/*
 * Forwards both pause and resume to AttributionProvider, which ignores the pause and reconnects on
 * resume once tracking has started.
 */
#include "game/services/analytics/attribution/AttributionCallbackObject.h"

#include "game/services/analytics/attribution/AttributionProvider.h"

namespace Quillon::AttributionAnalytics {

ENGINE_REGISTER(AttributionCallbackObject, "Quillon.AttributionAnalytics.AttributionCallbackObject") {}

void AttributionCallbackObject::OnApplicationPause(bool paused) {
    AttributionProvider::OnPauseChanged(paused);
}

}  // namespace Quillon::AttributionAnalytics
