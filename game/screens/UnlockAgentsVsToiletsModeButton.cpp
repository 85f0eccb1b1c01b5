/*
 * Ties the shared unlock button to the saved agent-mode ads count, going through PlayerData on
 * each read and write.
 */
#include "game/screens/UnlockAgentsVsToiletsModeButton.h"

#include "game/core/save/PlayerData.h"
#include "game/core/ui/UIManager.h"
#include "game/screens/MenuPanel.h"

ENGINE_REGISTER(UnlockAgentsVsToiletsModeButton, "UnlockAgentsVsToiletsModeButton") {}

int UnlockAgentsVsToiletsModeButton::Counter() const {
    return PlayerData::UnlockAgentModeAdsCounter();
}

void UnlockAgentsVsToiletsModeButton::SaveCounter(int value) {
    PlayerData::SetUnlockAgentModeAdsCounter(value);
}

// Needs a UIManager that already holds a MenuPanel.
void UnlockAgentsVsToiletsModeButton::Unlock() {
    UIManager::Instance->GetPanel<MenuPanel>()->AgentsVsToilets();
}
