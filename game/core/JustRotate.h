#pragma once
// Spins its object about its own forward axis at a steady speed in degrees per second of game time.

#include "engine/core/Behaviour.h"

class JustRotate : public engine::Behaviour {
    ENGINE_CLASS(JustRotate, engine::Behaviour)

  public:
    bool canRotate = true;  // content
    float speed = 10;       // content, degrees per second

  protected:
    void Update() override;
};
