#pragma once
// A freezable object's switch: on while the object runs, off while it is paused. Every change is passed on
// to the object's own toggleable components (AI, damage handler, joints...), voting with this pause object
// as the client, so freezing composes with every other reason those components have to be off.

#include <vector>

#include "game/core/state/AToggleableEnabled.h"

class PauseObject : public AToggleableEnabled {
    ENGINE_CLASS(PauseObject, AToggleableEnabled)

  public:
    // Content: the components that follow this object's state (never the pause object itself).
    std::vector<engine::Ref<AToggleable>> pauseComponents;
    // Content: use this object's own start state instead of the controller's default.
    bool overrideDefaultOnStartState = false;
    // Content: that start state (true = start paused).
    bool overridenIsPausedOnStart = false;

    bool GetOverrideDefaultOnStartState() const { return overrideDefaultOnStartState; }
    bool GetOverridenIsPausedOnStart() const { return overridenIsPausedOnStart; }

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnStateChanged(bool isEnabledNewState) override;

  private:
    // Registers once a container exists, warning each frame it is still missing.
    engine::Routine RegisterWhenContainerExists();

    engine::RoutineHandle _registerRoutine;
};
