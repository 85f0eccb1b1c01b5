#pragma once
// Sends one play event under its enumeration name, with or without parameters.

#include "game/services/analytics/AnalyticsParameterTable.h"
#include "game/services/analytics/CustomAnalyticsEvents.h"

class CustomAnalyticsSender {
  public:
    // A parameter of a type the SDK cannot take throws (see CustomAnalyticsExtensions); nothing is sent.
    static void SendAnalytics(CustomAnalyticsEvents event, const AnalyticsParameterTable& parameters);
    static void SendAnalytics(CustomAnalyticsEvents event);
};
