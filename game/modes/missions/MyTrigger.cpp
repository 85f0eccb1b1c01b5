/*
 * Gates activation and one-time initialisation for the derived triggers; Start and Enable both end
 * in InitOnce, whichever comes first.
 */
#include "game/modes/missions/MyTrigger.h"

#include "engine/core/GameObject.h"

namespace MyMissions {

ENGINE_REGISTER(MyTrigger, "MyMissions.MyTrigger") {
    r.Field("IsDisposable", &MyTrigger::IsDisposable);
    r.Field("disableInitOnStart", &MyTrigger::disableInitOnStart);
    r.Handler("Enable", &MyTrigger::Enable);
    r.Handler("Activate", &MyTrigger::Activate);
    r.Handler("Reset", &MyTrigger::Reset);
}

void MyTrigger::Enable(bool enable) {
    gameObject()->SetActive(enable);
    if (enable) InitOnce();
}

void MyTrigger::Activate() {
    if (IsDisposable && IsUsed) return;
    // Set before the event, so a listener that calls Activate again is refused on a disposable
    // trigger.
    IsUsed = true;
    ActivationEvent.Invoke();
}

void MyTrigger::Start() {
    if (!disableInitOnStart) InitOnce();
}

void MyTrigger::InitOnce() {
    if (_isInit) return;
    // Set before Init, so a nested call cannot initialise twice.
    _isInit = true;
    Init();
}

}  // namespace MyMissions
