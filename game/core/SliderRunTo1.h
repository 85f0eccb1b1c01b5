#pragma once
// Runs the slider on this object once from its start to full: while `b` is on, `time` grows by `speed`
// per second of game time and becomes the slider's value; past 1 it drops back to 0 and the run ends.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"

class SliderRunTo1 : public engine::Behaviour {
    ENGINE_CLASS(SliderRunTo1, engine::Behaviour)

  public:
    // Content.
    bool b = true;                       // runs
    engine::Ref<engine::Slider> slider;  // the slider on this object when empty
    float speed = 0.5f;
    float time = 0;

  protected:
    void Start() override;
    void Update() override;
};
