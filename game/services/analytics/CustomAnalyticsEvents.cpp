/*
 * Ties each play event's value to the text that becomes its event name when CustomAnalyticsSender
 * looks it up.
 */
#include "game/services/analytics/CustomAnalyticsEvents.h"

ENGINE_DEFINE_ENUM(CustomAnalyticsEvents, "CustomAnalyticsEvents",
                   {{"PlayGameMode", 0},
                    {"PlaySandbox", 1},
                    {"PlayStoryMode", 2},
                    {"PlayTutorialMode", 3},
                    {"PlayTowerDefence", 4}})
