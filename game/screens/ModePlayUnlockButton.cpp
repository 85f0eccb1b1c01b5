/*
 * Shows the open state of a mode button. ModeUnlockButton::UpdateUI calls it once the counter
 * meets the requirement.
 */
#include "game/screens/ModePlayUnlockButton.h"

#include "game/screens/PanelWiring.h"

ENGINE_REGISTER(ModePlayUnlockButton, "ModePlayUnlockButton") {
    r.Field("playTxt", &ModePlayUnlockButton::playTxt);
    r.Field("watchAdsIconObj", &ModePlayUnlockButton::watchAdsIconObj);
}

void ModePlayUnlockButton::ShowUnlocked() {
    screens::SetActive(watchAdsIconObj, false, this, "watchAdsIconObj");
    // A missing counter is not reported here, because UpdateUI has already done so just before
    // this call.
    if (engine::Text* counter = adsCounterTxt.get()) counter->gameObject()->SetActive(false);
    if (engine::Text* play = playTxt.get())
        play->gameObject()->SetActive(true);
    else
        screens::ReportMissing(this, "playTxt");
}
