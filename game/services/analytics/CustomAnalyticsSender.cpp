/*
 * Resolves an event to its registered name and logs it through the shared SDK object, converting
 * the parameters beforehand when there are any.
 */
#include "game/services/analytics/CustomAnalyticsSender.h"

#include "game/services/analytics/AnalyticsSdk.h"
#include "game/services/analytics/CustomAnalyticsExtensions.h"

namespace {

const std::string& EventName(CustomAnalyticsEvents event) {
    // Static because the function returns a reference, and a local string would be gone before
    // LogEvent reads it.
    static const std::string unknown = "Unknown";
    const std::string* name = EngineEnumInfo(event).NameOf(int64_t(event));
    return name ? *name : unknown;
}

}  // namespace

void CustomAnalyticsSender::SendAnalytics(CustomAnalyticsEvents event,
                                          const AnalyticsParameterTable& parameters) {
    // Converted first, so a bad parameter fails the whole event.
    auto params = CustomAnalyticsExtensions::ConvertToParameters(parameters);
    AnalyticsSdk::Get().LogEvent(EventName(event), params);
}

void CustomAnalyticsSender::SendAnalytics(CustomAnalyticsEvents event) {
    AnalyticsSdk::Get().LogEvent(EventName(event));
}
