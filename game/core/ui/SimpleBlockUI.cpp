#include "game/core/ui/SimpleBlockUI.h"

ENGINE_REGISTER(SimpleBlockUI, "SimpleBlockUI") {
    r.Field("_reportAnalytics", &SimpleBlockUI::_reportAnalytics);
    r.Handler("Show", static_cast<void (SimpleBlockUI::*)()>(&SimpleBlockUI::Show));
    // Handler names are unique per class: the timed form has its own.
    r.Handler("ShowFor", static_cast<void (SimpleBlockUI::*)(float)>(&SimpleBlockUI::Show));
    r.Handler("Hide", &SimpleBlockUI::Hide);
    r.Handler("SetVisible", &SimpleBlockUI::SetVisible);
}

void SimpleBlockUI::Show() {
    gameObject()->SetActive(true);
}

void SimpleBlockUI::Show(std::function<void()> closeCallback) {
    _closeCallback = std::move(closeCallback);
    Show();
}

void SimpleBlockUI::Show(float showTime) {
    Show();
    StopAllRoutines();
    StartRoutine(HideAfter(showTime));
}

void SimpleBlockUI::Hide() {
    StopAllRoutines();
    gameObject()->SetActive(false);
    if (!_closeCallback) return;
    // A copy: the callback may show the block again with a new callback.
    const std::function<void()> callback = _closeCallback;
    callback();
}

bool SimpleBlockUI::IsShown() const {
    return gameObject()->activeSelf();
}

void SimpleBlockUI::SetVisible(bool visible) {
    if (visible)
        Show();
    else
        Hide();
}

engine::Routine SimpleBlockUI::HideAfter(float seconds) {
    co_await engine::WaitForSecondsRealtime{seconds};
    Hide();
}
