/*
 * Registers the panel with no fields or handlers of its own.
 */
#include "game/screens/ChooseWorldPanel.h"

ENGINE_REGISTER(ChooseWorldPanel, "ChooseWorldPanel") {}
