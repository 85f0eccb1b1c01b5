#pragma once
// Plays a click sound through AudioManager whenever its button is clicked.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/core/audio/AudioClipSO.h"

class ButtonAudio : public engine::Behaviour {
    ENGINE_CLASS(ButtonAudio, engine::Behaviour)

  public:
    // Content.
    engine::Ref<AudioClipSO> _clickClip;
    engine::Ref<engine::Button> _btn;  // the button on the same object when not set

  protected:
    void Start() override;

  private:
    void HandleClick();
};
