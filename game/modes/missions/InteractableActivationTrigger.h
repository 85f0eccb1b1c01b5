#pragma once
// Fires when the player interacts with one story-level object.

#include "engine/core/Ref.h"
#include "game/modes/missions/MyTrigger.h"
#include "game/modes/story/InteractableObject.h"

namespace MyMissions {

class InteractableActivationTrigger : public MyTrigger {
    ENGINE_CLASS(InteractableActivationTrigger, MyTrigger)

  public:
    engine::Ref<InteractableObject> _interactableObject;  // content

  protected:
    void Init() override;
};

}  // namespace MyMissions
