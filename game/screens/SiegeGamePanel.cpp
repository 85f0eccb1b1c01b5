/*
 * Registers the siege panel and exposes its lose block to content.
 */
#include "game/screens/SiegeGamePanel.h"

ENGINE_REGISTER(SiegeGamePanel, "SiegeGamePanel") {
    r.Field("_onLosePanel", &SiegeGamePanel::_onLosePanel);
}
