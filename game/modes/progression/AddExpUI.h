#pragma once
// The floating experience text over a killed enemy: each show puts the label back where and how it was
// first seen, rises it by flyDistance while its colour turns to textEndColor, then hides the object.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

class AddExpUI : public engine::Behaviour {
    ENGINE_CLASS(AddExpUI, engine::Behaviour)

  public:
    // Content.
    engine::Ref<engine::Text> expAddedText;
    float flyDistance = 2;
    float flyDuration = 2;         // seconds of game time for the rise and the colour change
    engine::Color textStartColor;  // captured on the first show
    engine::Color textEndColor;
    engine::Vector3 startPos;  // local position, captured on the first show
    bool _isInit = false;

    // Called by the dying enemy. A show during a running one starts it again from the start values.
    void Show();

  protected:
    void OnDestroy() override;

  private:
    engine::Sequence _sequence;
};
