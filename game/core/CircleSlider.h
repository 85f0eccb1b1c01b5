#pragma once
// An endless loading circle: while `b` is on, the image on this object fills at `speed` per second of
// game time and starts again from empty once past full; an optional label shows the fill as a whole
// percentage.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

class CircleSlider : public engine::Behaviour {
    ENGINE_CLASS(CircleSlider, engine::Behaviour)

  public:
    // Content.
    bool b = true;                       // runs
    engine::Ref<engine::UIImage> image;  // the image on this object when empty
    float speed = 0.5f;
    float time = 0;
    engine::Ref<engine::Text> progress;  // optional

  protected:
    void Start() override;
    void Update() override;

  private:
    int _shownPercent = -1;  // the label is rewritten only when the percentage changes
};
