/*
 * Gates a mode behind a saved ad counter. Tap either opens the mode or asks AdsManager for a
 * rewarded video, passing itself as the receiver; OnAdShown then raises the counter and redraws.
 * No count is kept here: each check reads Counter() afresh.
 */
#include "game/screens/ModeUnlockButton.h"

#include <string>

#include "engine/log/Debug.h"
#include "game/screens/PanelWiring.h"
#include "game/services/ads/AdsManager.h"

ENGINE_REGISTER(ModeUnlockButton, "ModeUnlockButton") {
    r.Field("adsRequired", &ModeUnlockButton::adsRequired);
    r.Field("adsCounterTxt", &ModeUnlockButton::adsCounterTxt);
    r.Handler("Tap", &ModeUnlockButton::Tap);
    r.Handler("UpdateUI", &ModeUnlockButton::UpdateUI);
}

void ModeUnlockButton::Awake() {
    btn = GetComponent<engine::Button>();
    screens::AddClick(btn, this, &ModeUnlockButton::Tap, "btn");
}

void ModeUnlockButton::OnEnable() {
    // Another button sharing the counter may have raised it while this one was disabled.
    UpdateUI();
}

void ModeUnlockButton::Tap() {
    // With adsRequired at 3, a counter of 2 asks for one more ad; that ad makes it 3, and the next
    // tap opens the mode.
    if (IsUnlocked()) {
        Unlock();
        return;
    }
    if (AdsManager* ads = AdsManager::Instance.get())
        ads->ShowRewardedVideo(this, Placement());
    else
        engine::Debug::LogError("There is no Ads Manager");
}

void ModeUnlockButton::OnAdShown() {
    SaveCounter(Counter() + 1);
    UpdateUI();
}

void ModeUnlockButton::UpdateUI() {
    const int counter = Counter();
    if (engine::Text* label = adsCounterTxt.get())
        label->SetText(std::to_string(counter) + "/" + std::to_string(adsRequired));
    else
        screens::ReportMissing(this, "adsCounterTxt");
    // Comes after the label is written, since the open state may hide that label.
    if (counter >= adsRequired) ShowUnlocked();
}
