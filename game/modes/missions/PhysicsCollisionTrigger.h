#pragma once
// Fires on a collision whose impulse is at least the threshold, when the other collider carries one of
// the tags (an empty tag list takes any collider).

#include <string>
#include <vector>

#include "game/modes/missions/MyTrigger.h"

namespace MyMissions {

class PhysicsCollisionTrigger : public MyTrigger {
    ENGINE_CLASS(PhysicsCollisionTrigger, MyTrigger)

  public:
    // Content.
    std::vector<std::string> _tags;
    float _impulseThreshold = 0;  // N s

  protected:
    void OnCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace MyMissions
