/*
 * Collects the child panels by class on Awake, then shows them on request and tracks them in a
 * list. Immediate and delayed requests both end in ShowPanelInternal, which hides the listed
 * panels unless the new one is a sub-panel. A panel that hides itself calls back through OnHide to
 * leave the list. Awake must run before any lookup, because a class that is not registered makes
 * the lookup throw.
 */
#include "game/core/ui/UIManager.h"

#include <algorithm>

#include "engine/core/StaticReset.h"
#include "engine/log/Debug.h"

using namespace engine;

Ref<UIManager> UIManager::Instance;

ENGINE_REGISTER(UIManager, "UIManager") {
    r.Field("_mainCanvas", &UIManager::_mainCanvas);
    r.Field("_markersController", &UIManager::_markersController);
}

void UIManager::Awake() {
    Instance = this;
    for (PanelUI* panel : GetComponentsInChildren<PanelUI>(true)) {
        // Classes are compared by exact identity, so a panel derived from a registered class gets
        // its own entry and is not found under its base class.
        const ClassInfo* cls = &panel->GetClass();
        auto same =
            std::find_if(_panels.begin(), _panels.end(), [&](const Entry& e) { return e.cls == cls; });
        if (same != _panels.end()) {
            // One panel per class; a second one is left out, and the panels after it still register.
            Debug::LogError("Two panels of class {}: '{}' is registered, '{}' is left out", cls->name(),
                            same->panel->DebugPath(), panel->DebugPath());
            continue;
        }
        _panels.push_back({cls, panel});
    }
}

PanelUI* UIManager::Lookup(const ClassInfo& cls) const {
    for (const Entry& e : _panels)
        if (e.cls == &cls) {
            // An entry whose panel no longer resolves ends in the same error as a class that was
            // never registered.
            if (PanelUI* p = e.panel.get()) return p;
            break;
        }
    std::string message = "No panel of class " + cls.name() + " is registered with the UIManager";
    Debug::LogError("{}", message);
    throw std::runtime_error(message);
}

void UIManager::ShowPanelInternal(PanelUI* panel) {
    if (!panel->IsSubPanel()) {
        // Walk a copy: a panel's hide step may hide another panel, which edits the list.
        std::vector<Ref<PanelUI>> shown = _activePanels;
        for (const Ref<PanelUI>& p : shown)
            if (PanelUI* live = p.get()) live->HideInternal();
    }
    // Added only when absent, so showing a panel twice leaves one entry.
    if (std::find(_activePanels.begin(), _activePanels.end(), Ref<PanelUI>(panel)) == _activePanels.end())
        _activePanels.emplace_back(panel);
    // Must come after the walk: a panel that is already listed is hidden by it as well, and this
    // call brings it back.
    panel->Show();
}

void UIManager::ShowPanelDelayed(PanelUI* panel, float delaySec) {
    _waitingPanel = panel;
    // One delayed show can wait at a time: if A is asked for in 5 s and B is then asked for in 1
    // s, only B appears.
    StopAllRoutines();
    StartRoutine(WaitAndShow(delaySec));
}

Routine UIManager::WaitAndShow(float delaySec) {
    co_await WaitForSeconds{delaySec};
    // Resolved after the wait, since the panel may have gone in the meantime.
    if (PanelUI* panel = _waitingPanel.get()) {
        ShowPanelInternal(panel);
        _waitingPanel.reset();
    }
}

void UIManager::OnHide(PanelUI* panel) {
    // A panel that is not on the list is simply not found, so a repeated hide does no harm.
    std::erase(_activePanels, Ref<PanelUI>(panel));
}

std::vector<PanelUI*> UIManager::activePanels() const {
    std::vector<PanelUI*> out;
    for (const auto& p : _activePanels)
        if (PanelUI* live = p.get()) out.push_back(live);
    return out;
}

// The static reference would otherwise carry one test's manager over into the next.
ENGINE_ON_TEST_RESET() {
    UIManager::Instance.reset();
}
