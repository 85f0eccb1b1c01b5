#pragma once
// How an NPC looks while it idles, moves, attacks and dies; its behaviour states tell it which.

#include "engine/core/Behaviour.h"

namespace MyNpc {

class View : public engine::Behaviour {
    ENGINE_CLASS(View, engine::Behaviour)

  public:
    virtual void Move() = 0;
    virtual void Attack() = 0;
    virtual void Die() = 0;
    virtual void Idle() = 0;
};

}  // namespace MyNpc
