#pragma once
// Shows a 0..1 value as a whole percentage ("42%") on the text label of this object; bind
// UpdateProgress to a slider's value-changed list.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class SliderValuePass : public engine::Behaviour {
    ENGINE_CLASS(SliderValuePass, engine::Behaviour)

  public:
    engine::Ref<engine::Text> progress;  // content; the label on this object when empty

    // Rounds value × 100 to the nearest whole number, halves to the even one (0.125 shows "12%").
    void UpdateProgress(float value);

  protected:
    void Start() override;
};
