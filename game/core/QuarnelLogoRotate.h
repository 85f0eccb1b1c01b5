#pragma once
// Turns its object by one degree about its own vertical axis every frame (per frame, not per second).

#include "engine/core/Behaviour.h"

class QuarnelLogoRotate : public engine::Behaviour {
    ENGINE_CLASS(QuarnelLogoRotate, engine::Behaviour)

  protected:
    void Update() override;
};
