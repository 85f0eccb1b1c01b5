#pragma once
// The script runner of one tutorial scene: activated by the tutorial scene manager, it plays the level's
// mission and, `delayBeforeFinish` seconds of game time after the mission ends, records the level as
// completed.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/modes/missions/Mission.h"
#include "game/modes/tutorial/TutorialLevelInfo.h"

class TutorialLevelController : public engine::Behaviour {
    ENGINE_CLASS(TutorialLevelController, engine::Behaviour)

  public:
    // Content.
    engine::Ref<TutorialLevelInfo> _levelInfo;
    engine::Ref<MyMissions::Mission> _mission;
    float delayBeforeFinish = 0;

    // The level's position in the tutorial, found on activation (-1 before, or when it is not listed).
    int LevelIndex() const { return _levelIndex; }

    void Activate();

  private:
    void OnMissionEnd();
    engine::Routine FinishAfterDelay();

    int _levelIndex = -1;
};
