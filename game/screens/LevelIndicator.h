#pragma once
// "Level N" and the progress bar towards the next level, following the saved experience.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/core/ui/MySlider.h"

class LevelIndicator : public engine::Behaviour {
    ENGINE_CLASS(LevelIndicator, engine::Behaviour)

  public:
    // Content.
    engine::Ref<engine::Text> _levelText;
    engine::Ref<MySlider> _expSlider;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Refresh();
};
