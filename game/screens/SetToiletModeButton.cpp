/*
 * Supplies the toilet-mode parts of the unlock button: where its ads counter is stored, what
 * opening it switches, and what it hides once unlocked. The counter is read from and written to
 * PlayerData directly, with no copy kept here.
 */
#include "game/screens/SetToiletModeButton.h"

#include "game/core/save/PlayerData.h"
#include "game/core/scenes/GameModeManager.h"
#include "game/screens/PanelWiring.h"

ENGINE_REGISTER(SetToiletModeButton, "SetToiletModeButton") {
    r.Field("counterObj", &SetToiletModeButton::counterObj);
    r.Field("toiletPlayBtn", &SetToiletModeButton::toiletPlayBtn);
    r.Field("agentPlayBtn", &SetToiletModeButton::agentPlayBtn);
    r.Field("toiletFrame", &SetToiletModeButton::toiletFrame);
    r.Field("agentFrame", &SetToiletModeButton::agentFrame);
}

int SetToiletModeButton::Counter() const {
    return PlayerData::UnlockToiletModeAdsCounter();
}

void SetToiletModeButton::SaveCounter(int value) {
    PlayerData::SetUnlockToiletModeAdsCounter(value);
}

// Each missing reference is logged and skipped, so the mode is still set at the end. Both sides
// are switched together, so that only one frame and one play button show.
void SetToiletModeButton::Unlock() {
    if (engine::UIImage* frame = toiletFrame.get())
        frame->SetEnabled(true);
    else
        screens::ReportMissing(this, "toiletFrame");
    screens::SetActive(toiletPlayBtn, true, this, "toiletPlayBtn");
    if (engine::UIImage* frame = agentFrame.get())
        frame->SetEnabled(false);
    else
        screens::ReportMissing(this, "agentFrame");
    screens::SetActive(agentPlayBtn, false, this, "agentPlayBtn");
    GameModeManager::Instance->SetToiletsGameMode();
}

void SetToiletModeButton::ShowUnlocked() {
    screens::SetActive(counterObj, false, this, "counterObj");
}
