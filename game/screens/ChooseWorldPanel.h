#pragma once
// The world choice behind the menu's load-game entry; its buttons are content only.

#include "game/core/ui/PanelUI.h"

class ChooseWorldPanel : public PanelUI {
    ENGINE_CLASS(ChooseWorldPanel, PanelUI)
};
