/*
 * Subscribes to a button's click event at start and forwards _eventName to the analytics manager
 * on each click.
 */
#include "game/services/analytics/ReportAnalyticButton.h"

#include "engine/log/Debug.h"
#include "game/services/analytics/AnalyticManager.h"

using namespace engine;

ENGINE_REGISTER(ReportAnalyticButton, "ReportAnalyticButton") {
    r.Field("_eventName", &ReportAnalyticButton::_eventName);
    r.Field("_btn", &ReportAnalyticButton::_btn);
}

void ReportAnalyticButton::Start() {
    if (!_btn) _btn = GetComponent<Button>();
    Button* button = _btn.get();
    if (!button) {
        Debug::LogError("ReportAnalyticButton '{}' has no button to report clicks of", DebugPath());
        return;
    }
    button->onClick.AddListener(this, &ReportAnalyticButton::OnClick);
}

void ReportAnalyticButton::OnClick() {
    // The manager is looked up per click, so one created after Start is still found, and a click
    // without one is dropped.
    if (AnalyticManager* manager = AnalyticManager::Instance.get()) manager->ReportEvent(_eventName);
}
