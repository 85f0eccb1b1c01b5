/*
 * Maps each way of starting a game to one event and its parameters, then passes both to
 * CustomAnalyticsSender; nothing is kept between calls.
 */
#include "game/services/analytics/CustomAnalyticsService.h"

#include "game/services/analytics/CustomAnalyticsSender.h"

// The header's enumeration template ends here too, so a mode value 7 without a registered name
// arrives as the text "7".
void CustomAnalyticsService::SendPlayGameMode(const std::string& gameModeName, const std::string& scene) {
    CustomAnalyticsSender::SendAnalytics(CustomAnalyticsEvents::PlayGameMode,
                                         {{"GameMode", gameModeName}, {"Scene", scene}});
}

void CustomAnalyticsService::SendPlaySandbox(const std::string& scene) {
    CustomAnalyticsSender::SendAnalytics(CustomAnalyticsEvents::PlaySandbox, {{"Scene", scene}});
}

void CustomAnalyticsService::SendPlayStory(const std::string& scene) {
    CustomAnalyticsSender::SendAnalytics(CustomAnalyticsEvents::PlayStoryMode, {{"Scene", scene}});
}

void CustomAnalyticsService::SendPlayTutorial(const std::string& scene) {
    CustomAnalyticsSender::SendAnalytics(CustomAnalyticsEvents::PlayTutorialMode, {{"Scene", scene}});
}

// With no table given, the overload that skips conversion is used.
void CustomAnalyticsService::SendPlayTowerDefence() {
    CustomAnalyticsSender::SendAnalytics(CustomAnalyticsEvents::PlayTowerDefence);
}
