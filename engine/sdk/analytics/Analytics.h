#pragma once
// The analytics SDK as the game sees it: named events with typed parameters, a data-collection switch
// and an asynchronous dependency check whose answer arrives on the main thread in a later frame.

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/AsyncOperation.h"
#include "engine/sdk/analytics/AnalyticsParam.h"

namespace engine::sdk {

enum class AnalyticsDependencyStatus { Available, Unavailable };

class AnalyticsDependencyCheck : public AsyncOperation {
  public:
    AnalyticsDependencyStatus status() const { return status_; }
    // Why the SDK is unavailable; empty when available.
    const std::string& reason() const { return reason_; }
    void Finish(AnalyticsDependencyStatus status, std::string reason) {
        status_ = status;
        reason_ = std::move(reason);
        Complete();
    }

  private:
    AnalyticsDependencyStatus status_ = AnalyticsDependencyStatus::Unavailable;
    std::string reason_;
};

class Analytics {
  public:
    virtual ~Analytics() = default;
    // Fire and forget; an event sent while collection is off is dropped.
    virtual void LogEvent(std::string_view name, std::span<const AnalyticsParam> params = {}) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual bool isCollectionEnabled() const = 0;
    virtual std::shared_ptr<AnalyticsDependencyCheck> CheckAndFixDependencies() = 0;
};

}  // namespace engine::sdk
