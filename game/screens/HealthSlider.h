#pragma once
// A health bar over one chosen object (an NPC, a prop): hidden on death and, optionally, while full.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/combat/HealthController.h"
#include "game/core/ui/MySlider.h"

class HealthSlider : public engine::Behaviour {
    ENGINE_CLASS(HealthSlider, engine::Behaviour)

  public:
    // Content.
    engine::Ref<engine::GameObject> _view;
    engine::Ref<HealthController> _healthController;
    bool _hideFull = false;

    void UpdateHealth(float hp, float maxHp);
    // Shows or hides the bar.
    void Enable(bool visible);

  protected:
    void Start() override;

  private:
    MySlider* Slider();
    void HandleDeath() { Enable(false); }

    engine::Ref<MySlider> _slider;
};
