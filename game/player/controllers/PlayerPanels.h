#pragma once
// How the player controllers reach the panels of the services scene. A scene without the services (a bare
// level opened on its own) has no panel manager: the players then play on without a HUD. A manager that
// lacks the panel is a content fault and is logged with the caller's path.

#include "engine/core/Component.h"
#include "engine/log/Debug.h"
#include "game/core/ui/UIManager.h"

namespace PlayerPanels {

// The registered panel of class T (or a subclass); null without a panel manager or such a panel.
template <class T>
T* Find(const engine::Component* caller) {
    UIManager* ui = UIManager::Instance.get();
    if (!ui) return nullptr;
    T* panel = ui->FindPanelWith<T>();
    if (!panel)
        engine::Debug::LogError("{} {} found no {} registered with the UIManager", caller->GetClass().name(),
                                caller->DebugPath(), T::StaticClass().name());
    return panel;
}

// Shows the panel of class T after `delaySec` seconds of game time (at once for 0). Without a panel
// manager or the panel the player would wait forever, so that is logged.
template <class T>
void Show(const engine::Component* caller, float delaySec = 0) {
    if (!UIManager::Instance) {
        engine::Debug::LogError("{} {} found no UIManager to show the {}", caller->GetClass().name(),
                                caller->DebugPath(), T::StaticClass().name());
        return;
    }
    if (!Find<T>(caller)) return;
    if (delaySec > 0)
        UIManager::Instance->ShowPanel<T>(delaySec);
    else
        UIManager::Instance->ShowPanel<T>();
}

}  // namespace PlayerPanels
