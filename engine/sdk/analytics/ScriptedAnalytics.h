#pragma once
// Test double of the analytics SDK: keeps the events it receives (while collection is on), and answers
// the dependency check as scripted, in a later frame.

#include <string>
#include <vector>

#include "engine/sdk/analytics/Analytics.h"

namespace engine::sdk {

class ScriptedAnalytics : public Analytics {
  public:
    struct Event {
        std::string name;
        std::vector<AnalyticsParam> params;
    };

    explicit ScriptedAnalytics(bool collectionEnabled = false) : collection_(collectionEnabled) {}

    void LogEvent(std::string_view name, std::span<const AnalyticsParam> params = {}) override;
    void SetCollectionEnabled(bool enabled) override { collection_ = enabled; }
    bool isCollectionEnabled() const override { return collection_; }
    std::shared_ptr<AnalyticsDependencyCheck> CheckAndFixDependencies() override;

    void SetDependencyAnswer(AnalyticsDependencyStatus status, std::string reason = {});
    const std::vector<Event>& events() const { return events_; }
    int droppedCount() const { return dropped_; }
    int dependencyChecks() const { return checks_; }

  private:
    bool collection_;
    AnalyticsDependencyStatus answer_ = AnalyticsDependencyStatus::Available;
    std::string reason_;
    std::vector<Event> events_;
    int dropped_ = 0;
    int checks_ = 0;
};

}  // namespace engine::sdk
