#pragma once
// Receives the game's reports that are not play events (boss, story funnel, level choice, menu choices,
// ads). They stop here: the parameterised ones are put into JSON text and dropped, nothing is sent.
// Persistent: the first one lives for the whole run, later copies destroy themselves.

#include <string>

#include "engine/core/Behaviour.h"
#include "game/services/analytics/AdEventType.h"
#include "game/services/analytics/AnalyticsParameterTable.h"
#include "game/services/analytics/BossEventType.h"

enum class AdPlacement;

class AnalyticManager : public engine::Behaviour {
    ENGINE_CLASS(AnalyticManager, engine::Behaviour)

  public:
    static engine::Ref<AnalyticManager> Instance;

    void ReportBossEvent(BossEventType eventType);
    void ReportStoryFunnel(int index, bool isComplete);
    void ReportEvent(const std::string& eventName);
    void ReportEvent(const std::string& eventName, const std::string& paramName, AnalyticsValue paramValue);
    void ReportMyCustomAdEvent(AdPlacement placement, AdEventType eventType);
    void ReportAdImpressionEvent(double adRevenue, const std::string& currency, const std::string& adType,
                                 const std::string& adNetwork, const std::string& adUnitId,
                                 const std::string& adPlacementId, const std::string& precision);

    // The JSON text of the last parameterised report (empty when it could not be written).
    const std::string& lastReportJson() const { return _lastReportJson; }

  protected:
    void Awake() override;

  private:
    void Serialize(const std::string& eventName, const AnalyticsParameterTable& parameters);

    std::string _lastReportJson;
};
