/*
 * Show raises the game-over event, pauses the game, then compares the ScoreCounter's score with
 * the saved best and stores a higher one. Hide lifts the pause. The two buttons leave through
 * GameFlowManager, one to restart the scene and one to load the menu. Missing content is reported
 * piece by piece.
 */
#include "game/screens/DeathPanel.h"

#include <string>

#include "game/core/events/EventManager.h"
#include "game/core/save/PlayerData.h"
#include "game/core/scenes/GameFlowManager.h"
#include "game/modes/progression/ScoreCounter.h"
#include "game/screens/PanelWiring.h"

ENGINE_REGISTER(DeathPanel, "DeathPanel") {
    r.Field("_recordScoreText", &DeathPanel::_recordScoreText);
    r.Field("_scoreText", &DeathPanel::_scoreText);
    r.Field("_newRecordBlock", &DeathPanel::_newRecordBlock);
    r.Field("_restartButton", &DeathPanel::_restartButton);
    r.Field("_menuButton", &DeathPanel::_menuButton);
    r.Field("_gameOverEvent", &DeathPanel::_gameOverEvent);
    r.Handler("OnRestartButton", &DeathPanel::OnRestartButton);
    r.Handler("OnMenuButton", &DeathPanel::OnMenuButton);
}

// Clicks are bound here and not in Show, so showing the panel again does not add a second
// listener.
void DeathPanel::Start() {
    screens::AddClick(_restartButton, this, &DeathPanel::OnRestartButton, "_restartButton");
    screens::AddClick(_menuButton, this, &DeathPanel::OnMenuButton, "_menuButton");
}

void DeathPanel::Show() {
    PanelUI::Show();
    screens::HideBanner();
    if (EventInfo* gameOver = _gameOverEvent.get())
        EventManager::SendEvent(gameOver);
    else
        screens::ReportMissing(this, "_gameOverEvent");
    GameFlowManager::PauseGame(true);

    // Read before SetMaxScore below: with 120 saved and 150 scored, the labels read 120 and 150,
    // the new-record block appears and 150 is saved.
    const int record = PlayerData::MaxScore();
    const ScoreCounter* counter = ScoreCounter::Instance.get();
    if (!counter) screens::ReportMissing(this, "ScoreCounter in the level (the score reads 0)");
    const int score = counter ? counter->Score() : 0;
    if (engine::Text* label = _recordScoreText.get())
        label->SetText(std::to_string(record));
    else
        screens::ReportMissing(this, "_recordScoreText");
    if (engine::Text* label = _scoreText.get())
        label->SetText(std::to_string(score));
    else
        screens::ReportMissing(this, "_scoreText");
    // Equalling the best is not a record, so 120 against 120 saves nothing.
    const bool isNewRecord = score > record;
    screens::SetActive(_newRecordBlock, isNewRecord, this, "_newRecordBlock");
    if (isNewRecord) PlayerData::SetMaxScore(score);
}

void DeathPanel::Hide() {
    PanelUI::Hide();
    GameFlowManager::PauseGame(false);
}

void DeathPanel::OnRestartButton() {
    GameFlowManager::RestartScene();
}

void DeathPanel::OnMenuButton() {
    GameFlowManager::LoadMenu();
}
