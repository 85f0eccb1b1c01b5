/*
 * Holds the chosen mode and level and starts play. The four mode setters store a mode and then
 * pass it on to whichever panel implements IGameModePanel, while SetGameMode leaves the panel
 * alone. Choosing a level leads straight into Play, which checks that the scene exists, shows the
 * loading panel, sends the analytics and asks SceneLoader for the scene. The mode should therefore
 * be set before the level name, as Play reports the mode stored at that moment.
 */
#include "game/core/scenes/GameModeManager.h"

#include "engine/core/SceneManager.h"
#include "engine/core/StaticReset.h"
#include "engine/log/Debug.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/core/ui/IGameModePanel.h"
#include "game/core/ui/LoadingPanel.h"
#include "game/core/ui/UIManager.h"
#include "game/services/analytics/AnalyticManager.h"
#include "game/services/analytics/CustomAnalyticsService.h"

engine::Ref<GameModeManager> GameModeManager::Instance;

ENGINE_ON_TEST_RESET() {
    GameModeManager::Instance.reset();
}

// Fields and handlers are bound by these strings, so renaming one breaks whatever refers to it by
// name.
ENGINE_REGISTER(GameModeManager, "GameModeManager") {
    r.Field("gameMode", &GameModeManager::gameMode);
    r.Field("chosenLevelName", &GameModeManager::chosenLevelName);
    r.Handler("SetGameMode", &GameModeManager::SetGameMode);
    r.Handler("SetHumanGameMode", &GameModeManager::SetHumanGameMode);
    r.Handler("SetNextbotGameMode", &GameModeManager::SetNextbotGameMode);
    r.Handler("SetAgentsGameMode", &GameModeManager::SetAgentsGameMode);
    r.Handler("SetToiletsGameMode", &GameModeManager::SetToiletsGameMode);
    r.Handler("SetLevelName", &GameModeManager::SetLevelName);
    r.Handler("Play", &GameModeManager::Play);
}

void GameModeManager::Awake() {
    // The manager that woke last is the one reached through Instance.
    Instance = engine::Ref<GameModeManager>(this);
}

void GameModeManager::SetHumanGameMode() {
    gameMode = ::GameMode::HUMAN;
    HandleGameMode();
}
void GameModeManager::SetNextbotGameMode() {
    gameMode = ::GameMode::NEXTBOT;
    HandleGameMode();
}
void GameModeManager::SetAgentsGameMode() {
    gameMode = ::GameMode::AGENTS;
    HandleGameMode();
}
void GameModeManager::SetToiletsGameMode() {
    gameMode = ::GameMode::TOILETS;
    HandleGameMode();
}

// Without a UIManager or a matching panel this does nothing, but the mode is already stored by
// then. HUMAN and AGENTS share one layout.
void GameModeManager::HandleGameMode() {
    if (!UIManager::Instance) return;
    auto* panel = UIManager::Instance->FindPanelWith<IGameModePanel>();
    if (!panel) return;
    switch (gameMode) {
        case ::GameMode::HUMAN:
        case ::GameMode::AGENTS:
            panel->HandleHumanGameMode();
            break;
        case ::GameMode::NEXTBOT:
            panel->HandleNextbotGameMode();
            break;
        case ::GameMode::TOILETS:
            panel->HandleToiletGameMode();
            break;
    }
}

void GameModeManager::SetLevelName(const std::string& levelName) {
    chosenLevelName = levelName;
    Play();
}

void GameModeManager::Play() {
    // This check comes before any visible change, so a wrong name leaves the screen as it was.
    if (!engine::SceneManager::Exists(chosenLevelName)) {
        // The loading panel would never be replaced; the player stays in the menu.
        engine::Debug::LogError("Level '{}' is not in the content; it cannot be played", chosenLevelName);
        return;
    }
    if (UIManager::Instance) UIManager::Instance->ShowPanel<LoadingPanel>();
    CustomAnalyticsService::SendPlayGameMode(gameMode, chosenLevelName);
    SceneLoader::LoadScene(chosenLevelName, false);
    // Analytics is optional here: the level load has already been requested, and without a manager
    // only this event is left out.
    if (AnalyticManager* analytics = AnalyticManager::Instance.get())
        analytics->ReportEvent("LevelSelected", "levelName", chosenLevelName);
}
