#pragma once
// Activates an object when played (deactivates it with _disable) and does the opposite when stopped.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/modes/missions/MyAction.h"

namespace MyMissions {

class EnableObjectAction : public MyAction {
    ENGINE_CLASS(EnableObjectAction, MyAction)

  public:
    // Content.
    bool _disable = false;
    engine::Ref<engine::GameObject> _target;

    void Play() override;
    void Stop() override;
};

}  // namespace MyMissions
