#pragma once
// The base of the game's buttons: a click of its button runs the overridable OnClick. The button is
// the one set in content, else the one on the same object; the click is subscribed on the first frame.

#include "engine/core/Behaviour.h"
#include "engine/ui/Button.h"

class MyButton : public engine::Behaviour {
    ENGINE_CLASS(MyButton, engine::Behaviour)

  public:
    // Content.
    engine::Ref<engine::Button> _btn;

    virtual void OnClick() = 0;

  protected:
    void Start() override;
};
