/*
 * Pauses the game while the panel is open and restores play on each way out. Show records the
 * banner state, which Resume later uses to choose between the previous banner and none. The
 * sensitivity slider is loaded from PlayerData in Show and writes back through OnSenseSlider.
 */
#include "game/screens/PausePanel.h"

#include "game/core/save/PlayerData.h"
#include "game/core/scenes/GameFlowManager.h"
#include "game/screens/PanelWiring.h"
#include "game/services/ads/AdsManager.h"

ENGINE_REGISTER(PausePanel, "PausePanel") {
    r.Field("_menuButton", &PausePanel::_menuButton);
    r.Field("_resumeButton", &PausePanel::_resumeButton);
    r.Field("_senseSlider", &PausePanel::_senseSlider);
    r.Handler("Resume", &PausePanel::Resume);
    r.Handler("OnSenseSlider", &PausePanel::OnSenseSlider);
    r.Handler("OnMenuButton", &PausePanel::OnMenuButton);
}

void PausePanel::Start() {
    screens::AddClick(_menuButton, this, &PausePanel::OnMenuButton, "_menuButton");
    screens::AddClick(_resumeButton, this, &PausePanel::Resume, "_resumeButton");
    if (engine::Slider* slider = _senseSlider.get())
        slider->onValueChanged.AddListener(this, &PausePanel::OnSenseSlider);
    else
        screens::ReportMissing(this, "_senseSlider");
}

void PausePanel::Show() {
    PanelUI::Show();
    // Read before ShowBanner below, or it would report the pause banner itself.
    bannerIsShownToPause = AdsManager::BannerIsShown();
    if (AdsManager* ads = AdsManager::Instance.get()) ads->ShowBanner(engine::sdk::BannerPosition::TopCenter);
    GameFlowManager::PauseGame(true);
    // Silently: showing the saved value must not write it back (a slider with a narrower range would
    // save its clamped value).
    if (engine::Slider* slider = _senseSlider.get()) slider->SetValueWithoutNotify(PlayerData::LookSense());
}

void PausePanel::Hide() {
    PanelUI::Hide();
    GameFlowManager::PauseGame(false);
}

// Unpauses just as Hide does, so the game does not stay stopped whichever of the two closes the
// panel.
void PausePanel::HideInternal() {
    PanelUI::HideInternal();
    GameFlowManager::PauseGame(false);
}

void PausePanel::Resume() {
    // Comes before the ads check, so play resumes even without an ads manager.
    Hide();
    AdsManager* ads = AdsManager::Instance.get();
    if (!ads) return;
    if (bannerIsShownToPause)
        ads->ChangeBannerToPrevious();
    else
        ads->HideBanner();
}

void PausePanel::OnSenseSlider(float value) {
    PlayerData::SetLookSense(value);
}

void PausePanel::OnMenuButton() {
    if (AdsManager* ads = AdsManager::Instance.get()) ads->HideBanner();
    // This path does not go through Hide, so the pause is lifted here before the menu loads.
    GameFlowManager::PauseGame(false);
    GameFlowManager::LoadMenu();
}
