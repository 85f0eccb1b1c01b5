/*
 * Runs the analytics SDK's dependency check as a routine, so the game goes on while it waits, and
 * enables collection only if the check succeeds.
 */
#include "game/services/analytics/AnalyticsServiceInitialization.h"

#include "engine/log/Debug.h"
#include "game/services/analytics/AnalyticsSdk.h"

using namespace engine;

ENGINE_REGISTER(AnalyticsServiceInitialization, "AnalyticsServiceInitialization") {}

void AnalyticsServiceInitialization::Start() {
    StartRoutine(Initialize());
}

Routine AnalyticsServiceInitialization::Initialize() {
    auto check = AnalyticsSdk::Get().CheckAndFixDependencies();
    // The status is read only after the check has finished. On failure collection is left as it
    // was and the reason is logged.
    co_await check;
    if (check->status() == sdk::AnalyticsDependencyStatus::Available) {
        AnalyticsSdk::Get().SetCollectionEnabled(true);
        Debug::Log("Analytics service initialized");
    } else {
        Debug::LogError("Analytics dependencies unresolved: Unavailable ({})", check->reason());
    }
}
