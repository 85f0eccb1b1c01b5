#pragma once
// Plays a list of actions on its first frame. It never stops them.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/modes/missions/MyAction.h"

namespace MyMissions {

class DoActionOnStart : public engine::Behaviour {
    ENGINE_CLASS(DoActionOnStart, engine::Behaviour)

  public:
    std::vector<engine::Ref<MyAction>> _actions;  // content

  protected:
    void Start() override;
};

}  // namespace MyMissions
