/*
 * Registers the names and numbers of the ad event kinds.
 */
#include "game/services/analytics/AdEventType.h"

ENGINE_DEFINE_ENUM(AdEventType, "AdEventType", {{"Requested", 0}, {"Shown", 1}})
