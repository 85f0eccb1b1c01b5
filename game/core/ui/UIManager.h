#pragma once
// The panel registry: every panel under this object, keyed by its exact class. Showing an ordinary panel
// hides every panel shown before it; a sub-panel opens over them. It also holds the main canvas (the
// world markers are laid out on its rectangle) and the world markers themselves.

#include <stdexcept>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "game/core/ui/IWorldMarkersController.h"
#include "game/core/ui/PanelUI.h"

class UIManager : public engine::Behaviour {
    ENGINE_CLASS(UIManager, engine::Behaviour)

  public:
    static engine::Ref<UIManager> Instance;

    // Content.
    engine::Ref<engine::Canvas> _mainCanvas;
    engine::Ref<IWorldMarkersController> _markersController;

    engine::Canvas* MainCanvas() const { return _mainCanvas.get(); }
    IWorldMarkersController* MarkersController() const { return _markersController.get(); }

    template <class T>
    PanelUI* ShowPanel() {
        PanelUI* panel = Lookup(T::StaticClass());
        ShowPanelInternal(panel);
        return panel;
    }
    // Shows the panel after `delaySec` seconds of game time, replacing any earlier delayed show; returns
    // the panel at once, not yet shown.
    template <class T>
    PanelUI* ShowPanel(float delaySec) {
        PanelUI* panel = Lookup(T::StaticClass());
        ShowPanelDelayed(panel, delaySec);
        return panel;
    }
    template <class T>
    T* ShowPanelAndGet() {
        return static_cast<T*>(ShowPanel<T>());
    }
    template <class T>
    T* GetPanel() {
        return static_cast<T*>(Lookup(T::StaticClass()));
    }
    // The first registered panel that implements interface I, for code below the screens that cannot
    // name the panel's class; null when there is none.
    template <class I>
    I* FindPanelWith() const {
        for (const Entry& e : _panels)
            if (auto* found = dynamic_cast<I*>(e.panel.get())) return found;
        return nullptr;
    }

    // A panel hid itself: it leaves the list of shown panels.
    void OnHide(PanelUI* panel);
    // The shown panels, in the order they were shown.
    std::vector<PanelUI*> activePanels() const;

  protected:
    void Awake() override;

  private:
    // Throws (ending the calling step) after logging, when no panel of that class is registered.
    PanelUI* Lookup(const engine::ClassInfo& cls) const;
    void ShowPanelInternal(PanelUI* panel);
    void ShowPanelDelayed(PanelUI* panel, float delaySec);
    engine::Routine WaitAndShow(float delaySec);

    struct Entry {
        const engine::ClassInfo* cls;
        engine::Ref<PanelUI> panel;
    };
    std::vector<Entry> _panels;
    std::vector<engine::Ref<PanelUI>> _activePanels;
    engine::Ref<PanelUI> _waitingPanel;
};
