#pragma once
// The heads-up panel of the siege: the sandbox panel's controls, plus a lose block the content may use.

#include "engine/core/Ref.h"
#include "game/core/ui/SimpleBlockUI.h"
#include "game/screens/WandGamePanel.h"

class SiegeGamePanel : public WandGamePanel {
    ENGINE_CLASS(SiegeGamePanel, WandGamePanel)

  public:
    // Content; no operation of the panel reads it.
    engine::Ref<SimpleBlockUI> _onLosePanel;
};
