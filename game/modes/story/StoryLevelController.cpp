/*
 * Ties one level's mission to progress and analytics. Activate subscribes to the mission's end,
 * plays it and reports the start; OnMissionEnd passes the level to StoryManager and reports the
 * completion.
 */
#include "game/modes/story/StoryLevelController.h"

#include "engine/log/Debug.h"
#include "game/modes/story/StoryManager.h"
#include "game/services/analytics/AnalyticManager.h"

namespace Debug = engine::Debug;

ENGINE_REGISTER(StoryLevelController, "StoryLevelController") {
    r.Field("_levelInfo", &StoryLevelController::_levelInfo);
    r.Field("_mission", &StoryLevelController::_mission);
    r.Handler("Activate", &StoryLevelController::Activate);
}

namespace {

void ReportFunnel(const StoryLevelInfo* level, bool isComplete) {
    // Without an analytics manager nothing is reported, and a missing level info is reported as
    // index -1.
    if (AnalyticManager* analytics = AnalyticManager::Instance.get())
        analytics->ReportStoryFunnel(level ? level->Index() : -1, isComplete);
}

}  // namespace

void StoryLevelController::Activate() {
    MyMissions::Mission* mission = _mission.get();
    if (!mission) {
        Debug::LogError("StoryLevelController '{}': _mission is missing; the level cannot start",
                        gameObject()->name());
        return;
    }
    // The listener is added before Play, so that a mission ending during that call is still
    // noticed.
    mission->EndEvent.AddListener(this, &StoryLevelController::OnMissionEnd);
    mission->Play();
    ReportFunnel(_levelInfo.get(), false);
}

void StoryLevelController::OnMissionEnd() {
    if (StoryManager* story = StoryManager::Instance.get())
        story->OnLevelComplete(_levelInfo.get());
    else
        Debug::LogError("StoryLevelController '{}': no StoryManager to record the completed level",
                        gameObject()->name());
    // Reported even when there was no StoryManager to record the level.
    ReportFunnel(_levelInfo.get(), true);
}
