/*
 * Copies events into a list while collection is on and otherwise only counts them, with the
 * scripted dependency answer delivered through the main-thread queue.
 */
#include "engine/sdk/analytics/ScriptedAnalytics.h"

#include "engine/io/IoSystem.h"
#include "engine/io/MainThreadQueue.h"

namespace engine::sdk {

void ScriptedAnalytics::LogEvent(std::string_view name, std::span<const AnalyticsParam> params) {
    if (!collection_) {
        ++dropped_;
        return;
    }
    events_.push_back({std::string(name), {params.begin(), params.end()}});
}

std::shared_ptr<AnalyticsDependencyCheck> ScriptedAnalytics::CheckAndFixDependencies() {
    EnsureIoSystem();
    ++checks_;
    auto check = std::make_shared<AnalyticsDependencyCheck>();
    // The answer is copied now, so a later SetDependencyAnswer changes only the checks made after
    // it.
    MainThreadQueue::Post([check, status = answer_, reason = reason_] { check->Finish(status, reason); });
    return check;
}

void ScriptedAnalytics::SetDependencyAnswer(AnalyticsDependencyStatus status, std::string reason) {
    answer_ = status;
    reason_ = std::move(reason);
}

}  // namespace engine::sdk
