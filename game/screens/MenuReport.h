#pragma once
// The menu's choice reports go to the analytics manager when one exists; a menu without it still works.

#include <string>

#include "game/services/analytics/AnalyticManager.h"

namespace screens {

inline void ReportMenuEvent(const std::string& eventName) {
    if (AnalyticManager* analytics = AnalyticManager::Instance.get()) analytics->ReportEvent(eventName);
}

}  // namespace screens
