/*
 * Sends its own scene name to the game mode manager on a click, then opens the nextbot panel.
 */
#include "game/screens/LoadLevelButton.h"

#include "game/core/scenes/GameModeManager.h"
#include "game/core/ui/UIManager.h"
#include "game/screens/NextbotWorldPanel.h"

ENGINE_REGISTER(LoadLevelButton, "LoadLevelButton") {
    r.Field("_sceneName", &LoadLevelButton::_sceneName);
    r.Handler("OnClick", &LoadLevelButton::OnClick);
}

void LoadLevelButton::OnClick() {
    GameModeManager::Instance->SetLevelName(_sceneName);
    // Comes after the level start, so that this panel takes the place of the loading panel.
    UIManager::Instance->ShowPanel<NextbotWorldPanel>();
}
