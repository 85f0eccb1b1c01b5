#pragma once
// A story level's manager: the story panel, the level-start ad and the level's mission once the services
// are ready.

#include "engine/core/Ref.h"
#include "game/core/scenes/MySceneManager.h"
#include "game/modes/story/StoryLevelController.h"

class StorySceneManager : public MySceneManager {
    ENGINE_CLASS(StorySceneManager, MySceneManager)

  public:
    // Content.
    engine::Ref<StoryLevelController> _levelController;

    void OnServicesReady() override;
};
