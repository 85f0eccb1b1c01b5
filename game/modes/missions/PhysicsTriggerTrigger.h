#pragma once
// Fires when a collider carrying one of the tags enters this object's trigger volume. An empty tag list
// never fires.

#include <string>
#include <vector>

#include "game/modes/missions/MyTrigger.h"

namespace MyMissions {

class PhysicsTriggerTrigger : public MyTrigger {
    ENGINE_CLASS(PhysicsTriggerTrigger, MyTrigger)

  public:
    std::vector<std::string> _tags;  // content

  protected:
    void OnTriggerEnter(engine::Collider* other) override;
};

}  // namespace MyMissions
