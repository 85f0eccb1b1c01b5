#pragma once
// Enables a behaviour when played (disables it with _disable) and does the opposite when stopped.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/modes/missions/MyAction.h"

namespace MyMissions {

class EnableBehaviourAction : public MyAction {
    ENGINE_CLASS(EnableBehaviourAction, MyAction)

  public:
    // Content.
    bool _disable = false;
    engine::Ref<engine::Behaviour> _behaviour;

    void Play() override;
    void Stop() override;
};

}  // namespace MyMissions
