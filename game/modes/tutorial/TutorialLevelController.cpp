/*
 * Runs one level from start to finish: Activate finds the level's index, subscribes to the
 * mission's end and plays it. The end event starts a routine that waits, hands the level to
 * TutorialManager and reports completion. The index found in Activate is shared by the start and
 * completion reports.
 */
#include "game/modes/tutorial/TutorialLevelController.h"

#include "engine/log/Debug.h"
#include "game/modes/tutorial/TutorialManager.h"
#include "game/services/analytics/AnalyticManager.h"

namespace Debug = engine::Debug;

ENGINE_REGISTER(TutorialLevelController, "TutorialLevelController") {
    r.Field("_levelInfo", &TutorialLevelController::_levelInfo);
    r.Field("_mission", &TutorialLevelController::_mission);
    r.Field("delayBeforeFinish", &TutorialLevelController::delayBeforeFinish);
    r.Handler("Activate", &TutorialLevelController::Activate);
}

namespace {

void ReportFunnel(int levelIndex, bool isComplete) {
    // Analytics is optional: without the manager the report is dropped and the level goes on.
    if (AnalyticManager* analytics = AnalyticManager::Instance.get())
        analytics->ReportStoryFunnel(levelIndex, isComplete);
}

}  // namespace

void TutorialLevelController::Activate() {
    MyMissions::Mission* mission = _mission.get();
    if (!mission) {
        Debug::LogError("TutorialLevelController '{}': _mission is missing; the level cannot start",
                        gameObject()->name());
        return;
    }
    // Found before the mission plays, so that a mission ending at once still reports the right level.
    if (TutorialManager* tutorial = TutorialManager::Instance.get())
        _levelIndex = tutorial->GetLevelIndex(_levelInfo.get());
    else
        Debug::LogError("TutorialLevelController '{}': no TutorialManager to place the level",
                        gameObject()->name());
    // Subscribed before Play, so that an end raised inside Play is heard. A missing
    // TutorialManager does not stop the mission; the index then keeps its earlier value, -1 at
    // first.
    mission->EndEvent.AddListener(this, &TutorialLevelController::OnMissionEnd);
    mission->Play();
    ReportFunnel(_levelIndex, false);
}

void TutorialLevelController::OnMissionEnd() {
    StartRoutine(FinishAfterDelay());
}

engine::Routine TutorialLevelController::FinishAfterDelay() {
    co_await engine::WaitForSeconds{delayBeforeFinish};
    // Looked up after the wait, because the manager found in Activate may be gone by now.
    if (TutorialManager* tutorial = TutorialManager::Instance.get())
        tutorial->OnLevelComplete(_levelInfo.get());
    else
        Debug::LogError("TutorialLevelController '{}': no TutorialManager to record the completed level",
                        gameObject()->name());
    // Sent even when the manager was missing, with the index kept from Activate, so that it pairs
    // with the start report.
    ReportFunnel(_levelIndex, true);
}
