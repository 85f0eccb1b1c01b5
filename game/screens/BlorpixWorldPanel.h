#pragma once
// The agents' world panel: choosing it leads to the level list.

#include "game/core/ui/PanelUI.h"

class BlorpixWorldPanel : public PanelUI {
    ENGINE_CLASS(BlorpixWorldPanel, PanelUI)

  public:
    void Choose();
};
