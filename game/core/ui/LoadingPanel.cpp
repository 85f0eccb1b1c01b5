/*
 * Registers the loading panel, which adds nothing to PanelUI's own behaviour.
 */
#include "game/core/ui/LoadingPanel.h"

ENGINE_REGISTER(LoadingPanel, "LoadingPanel") {}
