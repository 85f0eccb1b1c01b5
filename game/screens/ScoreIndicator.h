#pragma once
// The survival score, polled every `_updateDelaySec` and at every kill, rolling to each new value.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/screens/CountTween.h"

class ScoreIndicator : public engine::Behaviour {
    ENGINE_CLASS(ScoreIndicator, engine::Behaviour)

  public:
    // Content.
    float _updateDelaySec = 1;
    engine::Ref<engine::Text> _countText;

    void HandleNextbotKilledEvent(engine::Object* payload);

  protected:
    void Start() override;
    void Update() override;

  private:
    void CheckCount();

    CountTween _count;
    float _delayTimer = 0;
};
