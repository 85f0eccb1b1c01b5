#pragma once
// The sandbox's freeze-all switch over the level's pause objects: while more objects run than the
// controller has paused, it shows the running indicator and a tap pauses them all; otherwise it shows
// the paused indicator and a tap resumes them all. Hidden in a level without a pause-object container.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/core/pause/PauseObjectsContainer.h"

class MainPauseButtonUIController : public engine::Behaviour {
    ENGINE_CLASS(MainPauseButtonUIController, engine::Behaviour)

  public:
    // Content.
    engine::Ref<engine::Button> pauseButton;
    engine::Ref<engine::GameObject> pausedIndicator;
    engine::Ref<engine::GameObject> unPausedIndicator;

    void UpdateUI();
    void OnButtonClick();

  protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    // Fewer objects paused by the controller than running.
    static bool MoreRunning();

    engine::Ref<PauseObjectsContainer> _subscribed;
};
