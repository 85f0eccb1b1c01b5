#pragma once
// The script runner of one story scene: once the services are ready the scene manager activates it, it
// plays the level's mission and, when the mission ends, records the level as completed.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/modes/missions/Mission.h"
#include "game/modes/story/StoryLevelInfo.h"

class StoryLevelController : public engine::Behaviour {
    ENGINE_CLASS(StoryLevelController, engine::Behaviour)

  public:
    // Content.
    engine::Ref<StoryLevelInfo> _levelInfo;
    engine::Ref<MyMissions::Mission> _mission;

    void Activate();

  private:
    void OnMissionEnd();
};
