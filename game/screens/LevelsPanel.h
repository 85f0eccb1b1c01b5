#pragma once
// The versus level list: a level entry stores the chosen level and starts it in the chosen mode.

#include <string>

#include "game/core/ui/PanelUI.h"

class LevelsPanel : public PanelUI {
    ENGINE_CLASS(LevelsPanel, PanelUI)

  public:
    void SetLevel(const std::string& levelName);
    void GoToMenu();
};
