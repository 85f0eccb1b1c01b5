#pragma once
// The heads-up panel of the sandbox levels and the sandbox tutorials.

#include "game/screens/WandGamePanel.h"

class SandboxGamePanel : public WandGamePanel {
    ENGINE_CLASS(SandboxGamePanel, WandGamePanel)
};
