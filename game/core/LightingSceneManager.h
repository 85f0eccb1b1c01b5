#pragma once
// Animates a scene's main light and its ambient light together (the missions' scene-light action).

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Light.h"
#include "engine/tween/Tween.h"

class LightingSceneManager : public engine::Behaviour {
    ENGINE_CLASS(LightingSceneManager, engine::Behaviour)

  public:
    // The latest manager created.
    static engine::Ref<LightingSceneManager> Instance;

    engine::Ref<engine::Light> _sceneLight;  // content

    // Over animDuration seconds of game time, from the current values: the render settings' ambient
    // intensity to ambientValue and the scene light's intensity to lightValue. A running animation is
    // stopped where it stands first. Without a scene light only the ambient light moves (logged).
    void LightAnimation(float lightValue, float ambientValue, float animDuration);
    bool IsAnimating() const { return _sceneColorAnimSequence.IsActive(); }

  protected:
    void Awake() override;

  private:
    engine::Sequence _sceneColorAnimSequence;
};
