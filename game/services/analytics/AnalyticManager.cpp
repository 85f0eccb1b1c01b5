/*
 * Turns boss, story and single-parameter reports into a parameter table, which Serialize writes as
 * JSON text and keeps as the last report. Plain events and both ad reports have empty bodies and
 * leave that text unchanged. The event name is not part of the JSON; it appears only in the error
 * message.
 */
#include "game/services/analytics/AnalyticManager.h"

#include <nlohmann/json.hpp>

#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/StaticReset.h"
#include "engine/log/Debug.h"

using namespace engine;

Ref<AnalyticManager> AnalyticManager::Instance;

ENGINE_REGISTER(AnalyticManager, "AnalyticManager") {}

ENGINE_ON_TEST_RESET() {
    AnalyticManager::Instance.reset();
}

void AnalyticManager::Awake() {
    if (Instance) {
        // The whole object of a later copy goes, and the return keeps Instance on the first.
        Destroy(gameObject());
        return;
    }
    Instance = this;
    // Detached first, so that a parent destroyed with its scene does not take this object along.
    transform()->SetParent(nullptr);
    DontDestroyOnLoad(gameObject());
}

void AnalyticManager::ReportBossEvent(BossEventType eventType) {
    const std::string* name = EngineEnumInfo(eventType).NameOf(int64_t(eventType));
    // A value without a registered name is written as its number in text form: Killed gives
    // "Killed", while an unregistered 7 would give "7".
    Serialize("BossEvent", {{"eventType", name ? *name : std::to_string(int(eventType))}});
}

// Index 3 with isComplete true is stored as {"LevelIndex":3,"IsComplete":true}.
void AnalyticManager::ReportStoryFunnel(int index, bool isComplete) {
    Serialize("StoryLevelEvent", {{"LevelIndex", index}, {"IsComplete", isComplete}});
}

void AnalyticManager::ReportEvent(const std::string&) {}

void AnalyticManager::ReportEvent(const std::string& eventName, const std::string& paramName,
                                  AnalyticsValue paramValue) {
    Serialize(eventName, {{paramName, std::move(paramValue)}});
}

void AnalyticManager::ReportMyCustomAdEvent(AdPlacement, AdEventType) {}

void AnalyticManager::ReportAdImpressionEvent(double, const std::string&, const std::string&,
                                              const std::string&, const std::string&, const std::string&,
                                              const std::string&) {}

void AnalyticManager::Serialize(const std::string& eventName, const AnalyticsParameterTable& parameters) {
    // The ordered variant keeps the parameters in table order; the default JSON object would sort
    // them by key. A repeated key keeps its first place and takes the last value.
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    for (const auto& [key, value] : parameters) {
        std::visit(
            [&](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                // An absent value becomes JSON null and an enumeration value its bare number; the
                // library converts the remaining types itself.
                if constexpr (std::is_same_v<V, std::monostate>)
                    params[key] = nullptr;
                else if constexpr (std::is_same_v<V, AnalyticsEnumValue>)
                    params[key] = v.value;
                else
                    params[key] = v;
            },
            value);
    }
    // dump throws on text that is not valid UTF-8. The stored text is then cleared, so an older
    // report is not taken for this one.
    try {
        _lastReportJson = params.dump();
    } catch (const nlohmann::json::exception& e) {
        _lastReportJson.clear();
        Debug::LogError("Analytics report '{}' could not be written as JSON: {}", eventName, e.what());
    }
}
