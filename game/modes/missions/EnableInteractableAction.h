#pragma once
// Offers a story-level object to the player's interaction ray when played (withdraws it with _disable)
// and does the opposite when stopped.

#include "engine/core/Ref.h"
#include "game/modes/missions/MyAction.h"
#include "game/modes/story/InteractableObject.h"

namespace MyMissions {

class EnableInteractableAction : public MyAction {
    ENGINE_CLASS(EnableInteractableAction, MyAction)

  public:
    // Content.
    bool _disable = false;
    engine::Ref<InteractableObject> _target;

    void Play() override;
    void Stop() override;
};

}  // namespace MyMissions
