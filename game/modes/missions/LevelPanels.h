#pragma once
// How the level script reaches the panels of the services scene. A level opened without the services has
// no panel manager, and its script plays on without a HUD; a manager that lacks the panel is a content
// fault, logged with the caller's path.

#include "engine/core/Component.h"
#include "engine/log/Debug.h"
#include "game/core/ui/UIManager.h"

namespace MyMissions::LevelPanels {

// The registered panel of class T; null without a panel manager or such a panel.
template <class T>
T* Find(const engine::Component& caller) {
    UIManager* ui = UIManager::Instance.get();
    if (!ui) return nullptr;
    T* panel = ui->FindPanelWith<T>();
    if (!panel)
        engine::Debug::LogError("{}: no {} is registered with the UIManager", caller.DebugPath(),
                                T::StaticClass().name());
    return panel;
}

}  // namespace MyMissions::LevelPanels
