/*
 * Ties the shared unlock button to the saved toilet-mode ads count, going through PlayerData on
 * each read and write.
 */
#include "game/screens/UnlockToiletsVsAgentsModeButton.h"

#include "game/core/save/PlayerData.h"
#include "game/core/ui/UIManager.h"
#include "game/screens/MenuPanel.h"

ENGINE_REGISTER(UnlockToiletsVsAgentsModeButton, "UnlockToiletsVsAgentsModeButton") {}

int UnlockToiletsVsAgentsModeButton::Counter() const {
    return PlayerData::UnlockToiletModeAdsCounter();
}

void UnlockToiletsVsAgentsModeButton::SaveCounter(int value) {
    PlayerData::SetUnlockToiletModeAdsCounter(value);
}

// Needs a UIManager that already holds a MenuPanel.
void UnlockToiletsVsAgentsModeButton::Unlock() {
    UIManager::Instance->GetPanel<MenuPanel>()->ToiletsVsAgents();
}
