#pragma once
// The scene manager of a tutorial level: when the services are ready it shows the tutorial overlay and
// starts the level; when the scene ends it gives the sandbox HUD back its full layout, so the sandbox
// that follows shows every control.

#include "engine/core/Ref.h"
#include "game/core/scenes/MySceneManager.h"
#include "game/modes/tutorial/TutorialLevelController.h"

class TutorialSceneManager : public MySceneManager {
    ENGINE_CLASS(TutorialSceneManager, MySceneManager)

  public:
    // Content.
    engine::Ref<TutorialLevelController> _levelController;

    void OnServicesReady() override;

  protected:
    void OnDestroy() override;
};
