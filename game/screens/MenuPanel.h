#pragma once
// The main menu: one entry per mode. The versus entries choose the mode (which also lays out the versus
// panel's controls) and open the level list or the nextbot choice; the others open the sandbox list,
// the world choice or load a scene.

#include <string>

#include "game/core/ui/PanelUI.h"

class MenuPanel : public PanelUI {
    ENGINE_CLASS(MenuPanel, PanelUI)

  public:
    static constexpr const char* kHubModeScene = "TEST Hub Mode";

    void HumansVsNextbots();
    void NextbotsVsHumans();
    void AgentsVsToilets();
    void ToiletsVsAgents();
    void Sandbox();
    // The hub scene counts as a siege play for the analytics.
    void LoadScene(const std::string& sceneName);
    void PlaySiegeMode(const std::string& sceneName);
    void OnLoadGameButton();
};
