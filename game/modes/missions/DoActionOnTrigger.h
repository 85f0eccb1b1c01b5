#pragma once
// Plays a list of actions every time a trigger fires while this component is enabled. It never stops them.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/modes/missions/MyAction.h"
#include "game/modes/missions/MyTrigger.h"

namespace MyMissions {

class DoActionOnTrigger : public engine::Behaviour {
    ENGINE_CLASS(DoActionOnTrigger, engine::Behaviour)

  public:
    // Content.
    engine::Ref<MyTrigger> _trigger;
    std::vector<engine::Ref<MyAction>> _actions;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void PlayActions();
};

}  // namespace MyMissions
