#pragma once
// The player of the toilet versus mode. Its movement and look come from the components beside it; this
// only lets the versus scene manager show and hide it.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class PlayerToilet : public engine::Behaviour {
    ENGINE_CLASS(PlayerToilet, engine::Behaviour)

  public:
    void Show() { gameObject()->SetActive(true); }
    void Hide() { gameObject()->SetActive(false); }
};
