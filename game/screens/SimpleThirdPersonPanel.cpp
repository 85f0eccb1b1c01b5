/*
 * Connects the pause button's click to the shared pause panel; the connection is made in Start and
 * no other state is kept.
 */
#include "game/screens/SimpleThirdPersonPanel.h"

#include "game/screens/PanelWiring.h"

ENGINE_REGISTER(SimpleThirdPersonPanel, "SimpleThirdPersonPanel") {
    r.Field("_pauseButton", &SimpleThirdPersonPanel::_pauseButton);
    r.Handler("OnPauseButton", &SimpleThirdPersonPanel::OnPauseButton);
}

void SimpleThirdPersonPanel::Start() {
    screens::AddClick(_pauseButton, this, &SimpleThirdPersonPanel::OnPauseButton, "_pauseButton");
}

void SimpleThirdPersonPanel::OnPauseButton() {
    screens::ShowPausePanel();
}
