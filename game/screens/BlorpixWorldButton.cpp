/*
 * Supplies ModeUnlockButton with a saved counter and the action to run on unlocking. Counter and
 * SaveCounter have to address the same PlayerData value, or progress would not carry over.
 */
#include "game/screens/BlorpixWorldButton.h"

#include "game/core/save/PlayerData.h"
#include "game/core/ui/UIManager.h"
#include "game/screens/MenuPanel.h"
#include "game/screens/PanelWiring.h"

ENGINE_REGISTER(BlorpixWorldButton, "BlorpixWorldButton") {
    r.Field("counterObj", &BlorpixWorldButton::counterObj);
}

int BlorpixWorldButton::Counter() const {
    return PlayerData::UnlockAgentModeAdsCounter();
}

void BlorpixWorldButton::SaveCounter(int value) {
    PlayerData::SetUnlockAgentModeAdsCounter(value);
}

// Needs both a UIManager and its MenuPanel to exist.
void BlorpixWorldButton::Unlock() {
    UIManager::Instance->GetPanel<MenuPanel>()->AgentsVsToilets();
}

void BlorpixWorldButton::ShowUnlocked() {
    screens::SetActive(counterObj, false, this, "counterObj");
}
