/*
 * Turns menu choices into a mode, a next panel or a scene load. The four versus entries follow one
 * pattern: set the mode, show the next panel, report the choice. The sandbox and world entries set
 * no mode, and the scene entries go straight to GameFlowManager. The game mode and UI managers are
 * used without a check, so they must exist before an entry is chosen.
 */
#include "game/screens/MenuPanel.h"

#include "game/core/scenes/GameFlowManager.h"
#include "game/core/scenes/GameModeManager.h"
#include "game/core/ui/UIManager.h"
#include "game/screens/ChooseWorldPanel.h"
#include "game/screens/LevelsPanel.h"
#include "game/screens/MenuReport.h"
#include "game/screens/NextbotWorldPanel.h"
#include "game/screens/SandboxLevelsPanel.h"
#include "game/services/analytics/CustomAnalyticsService.h"

ENGINE_REGISTER(MenuPanel, "MenuPanel") {
    r.Handler("HumansVsNextbots", &MenuPanel::HumansVsNextbots);
    r.Handler("NextbotsVsHumans", &MenuPanel::NextbotsVsHumans);
    r.Handler("AgentsVsToilets", &MenuPanel::AgentsVsToilets);
    r.Handler("ToiletsVsAgents", &MenuPanel::ToiletsVsAgents);
    r.Handler("Sandbox", &MenuPanel::Sandbox);
    r.Handler("LoadScene", &MenuPanel::LoadScene);
    r.Handler("PlaySiegeMode", &MenuPanel::PlaySiegeMode);
    r.Handler("OnLoadGameButton", &MenuPanel::OnLoadGameButton);
}

void MenuPanel::HumansVsNextbots() {
    // The mode is set before the panel opens, because a level picked there starts in whatever mode
    // is set by then.
    GameModeManager::Instance->SetHumanGameMode();
    UIManager::Instance->ShowPanel<LevelsPanel>();
    screens::ReportMenuEvent("game_mode_humans_vs_nextbots");
}

void MenuPanel::NextbotsVsHumans() {
    GameModeManager::Instance->SetNextbotGameMode();
    // The other three versus entries open LevelsPanel; this one goes to the nextbot choice.
    UIManager::Instance->ShowPanel<NextbotWorldPanel>();
    screens::ReportMenuEvent("game_mode_nextbots_vs_humans");
}

void MenuPanel::AgentsVsToilets() {
    GameModeManager::Instance->SetAgentsGameMode();
    UIManager::Instance->ShowPanel<LevelsPanel>();
    screens::ReportMenuEvent("game_mode_agents_vs_toilets");
}

void MenuPanel::ToiletsVsAgents() {
    GameModeManager::Instance->SetToiletsGameMode();
    UIManager::Instance->ShowPanel<LevelsPanel>();
    screens::ReportMenuEvent("game_mode_toilets_vs_agents");
}

void MenuPanel::Sandbox() {
    screens::ReportMenuEvent("game_mode_sandbox");
    UIManager::Instance->ShowPanel<SandboxLevelsPanel>();
}

void MenuPanel::LoadScene(const std::string& sceneName) {
    // Compares the text exactly: "TEST Hub Mode" is reported, while any other name loads without a
    // report.
    if (sceneName == kHubModeScene) CustomAnalyticsService::SendPlayTowerDefence();
    GameFlowManager::LoadScene(sceneName);
}

void MenuPanel::PlaySiegeMode(const std::string& sceneName) {
    // Reports a play whatever the scene name is, where LoadScene checks it first.
    CustomAnalyticsService::SendPlayTowerDefence();
    GameFlowManager::LoadScene(sceneName);
}

// Loads nothing itself; it only opens the world choice.
void MenuPanel::OnLoadGameButton() {
    UIManager::Instance->ShowPanel<ChooseWorldPanel>();
}
