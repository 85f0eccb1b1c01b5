/*
 * Registers the sandbox panel, which adds no fields or handlers.
 */
#include "game/screens/SandboxGamePanel.h"

ENGINE_REGISTER(SandboxGamePanel, "SandboxGamePanel") {}
