#pragma once
// The tutorial's pointer: every frame it puts its pointer object on the control it is told to point at,
// hides it when there is none, and, while that control is inactive, hides it and leaves it in place
// unless told otherwise.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class UiElementFollower : public engine::Behaviour {
    ENGINE_CLASS(UiElementFollower, engine::Behaviour)

  public:
    // Content.
    engine::Ref<engine::GameObject> moveTarget;
    engine::Ref<engine::GameObject> destinationOnStart;
    bool moveIfDestinationDisabled = false;
    bool showIfDestinationDisabled = false;

    engine::GameObject* CurrentDestination() const { return _currentDestination.get(); }

    void SetDestination(engine::GameObject* destination);
    // Clears the destination only when it is `destination`.
    void CancelDestination(engine::GameObject* destination);
    void ResetDestination();

  protected:
    void Start() override;
    void Update() override;

  private:
    engine::Ref<engine::GameObject> _currentDestination;
    // A destination chosen before the first frame is kept over destinationOnStart.
    bool _destinationChosen = false;
};
