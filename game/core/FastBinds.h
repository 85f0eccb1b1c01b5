#pragma once
// Keyboard shortcuts for desktop play and testing, as content: every frame each bind, in list order, is
// checked against the keyboard and the events of those that fire are invoked (each at most once a frame).

#include <vector>

#include "engine/core/Behaviour.h"
#include "game/core/FastBind.h"

class FastBinds : public engine::Behaviour {
    ENGINE_CLASS(FastBinds, engine::Behaviour)

  public:
    std::vector<FastBind> binds;  // content

  protected:
    void Update() override;
};
