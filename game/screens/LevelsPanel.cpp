/*
 * Hands a chosen level name to the game mode manager and leads back to the menu panel.
 */
#include "game/screens/LevelsPanel.h"

#include "game/core/scenes/GameModeManager.h"
#include "game/core/ui/UIManager.h"
#include "game/screens/MenuPanel.h"

ENGINE_REGISTER(LevelsPanel, "LevelsPanel") {
    r.Handler("SetLevel", &LevelsPanel::SetLevel);
    r.Handler("GoToMenu", &LevelsPanel::GoToMenu);
}

// The mode must be set before this call, because the level starts in the mode chosen by then.
void LevelsPanel::SetLevel(const std::string& levelName) {
    GameModeManager::Instance->SetLevelName(levelName);
}

void LevelsPanel::GoToMenu() {
    UIManager::Instance->ShowPanel<MenuPanel>();
}
