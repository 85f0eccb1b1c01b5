#pragma once
// Shown during every scene change; the next scene's first panel replaces it.

#include "game/core/ui/PanelUI.h"

class LoadingPanel : public PanelUI {
    ENGINE_CLASS(LoadingPanel, PanelUI)
};
