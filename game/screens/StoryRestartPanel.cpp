/*
 * Ties the game's pause to the panel's visibility: Show pauses, Hide resumes, and the button
 * restarts the scene.
 */
#include "game/screens/StoryRestartPanel.h"

#include "game/core/scenes/GameFlowManager.h"
#include "game/screens/PanelWiring.h"

ENGINE_REGISTER(StoryRestartPanel, "StoryRestartPanel") {
    r.Field("_restartButton", &StoryRestartPanel::_restartButton);
    r.Handler("OnRestartButton", &StoryRestartPanel::OnRestartButton);
}

void StoryRestartPanel::Start() {
    screens::AddClick(_restartButton, this, &StoryRestartPanel::OnRestartButton, "_restartButton");
}

void StoryRestartPanel::Show() {
    PanelUI::Show();
    screens::HideBanner();
    GameFlowManager::PauseGame(true);
}

void StoryRestartPanel::Hide() {
    PanelUI::Hide();
    GameFlowManager::PauseGame(false);
}

// Does not go through Hide, so this handler does not itself resume the game before the restart.
void StoryRestartPanel::OnRestartButton() {
    GameFlowManager::RestartScene();
}
