/*
 * Shows the current wave index and score whenever the panel is enabled, and wires its buttons to
 * restarting the scene and loading the menu. UpdateUi reads the managers afresh on each call and
 * keeps no copy of the values.
 */
#include "game/modes/siege/SiegeDeathPanel.h"

#include <fmt/format.h>

#include "game/core/scenes/GameFlowManager.h"
#include "game/modes/siege/SiegeScore.h"
#include "game/modes/siege/SiegeWavesManager.h"

ENGINE_REGISTER(SiegeDeathPanel, "SiegeDeathPanel") {
    r.Field("_waveReachedText", &SiegeDeathPanel::_waveReachedText);
    r.Field("_scoreText", &SiegeDeathPanel::_scoreText);
    r.Field("_restartButton", &SiegeDeathPanel::_restartButton);
    r.Field("_menuButton", &SiegeDeathPanel::_menuButton);
    r.Handler("UpdateUi", &SiegeDeathPanel::UpdateUi);
}

void SiegeDeathPanel::OnEnable() {
    UpdateUi();
}

void SiegeDeathPanel::Start() {
    if (engine::Button* restart = _restartButton.get())
        restart->onClick.AddListener(this, [] { GameFlowManager::RestartScene(); });
    if (engine::Button* menu = _menuButton.get())
        menu->onClick.AddListener(this, [] { GameFlowManager::LoadMenu(); });
}

void SiegeDeathPanel::UpdateUi() {
    // The two texts are filled independently: if a manager or a text is missing, that text is
    // skipped and the other is still updated.
    if (SiegeWavesManager* waves = SiegeWavesManager::Instance.get())
        if (engine::Text* text = _waveReachedText.get())
            text->SetText(fmt::format("{}", waves->GetCurrentWaveIndex()));
    if (SiegeScore* score = SiegeScore::Instance.get())
        if (engine::Text* text = _scoreText.get()) text->SetText(fmt::format("{}", score->Score()));
}
