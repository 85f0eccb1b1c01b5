#pragma once
// A full screen of the game (menu, level list, in-game panel, pause, death, loading...). Panels live under
// the UIManager in the services scene and are shown only through it.

#include "engine/core/Behaviour.h"

class PanelUI : public engine::Behaviour {
    ENGINE_CLASS(PanelUI, engine::Behaviour)

public:
    // A sub-panel opens over the others instead of replacing them.
    bool IsSubPanel() const { return _isSubPanel; }

    // Overrides run the base step too.
    virtual void Show();
    // Hides the panel and takes it off the manager's list of shown panels.
    virtual void Hide();
    // Hides the panel only; the manager uses it while walking its list.
    virtual void HideInternal();

protected:
    bool _isSubPanel = false;
};
