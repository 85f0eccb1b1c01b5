#pragma once
// Opens the nextbot choice. Takes the button on its own object when created.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

class NextbotsWorldButton : public engine::Behaviour {
    ENGINE_CLASS(NextbotsWorldButton, engine::Behaviour)

  public:
    engine::Ref<engine::Button> btn;

    void Tap();

  protected:
    void Awake() override;
};
