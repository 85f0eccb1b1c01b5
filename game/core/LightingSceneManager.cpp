/*
 * Runs the ambient and scene-light tweens in one sequence, whose handle lets a new animation
 * replace the old and IsAnimating report on it.
 */
#include "game/core/LightingSceneManager.h"

#include "engine/core/StaticReset.h"
#include "engine/log/Debug.h"
#include "engine/render/RenderSettings.h"
#include "engine/tween/Tweens.h"

using namespace engine;

Ref<LightingSceneManager> LightingSceneManager::Instance;

ENGINE_ON_TEST_RESET() {
    LightingSceneManager::Instance.reset();
}

ENGINE_REGISTER(LightingSceneManager, "LightingSceneManager") {
    r.Field("_sceneLight", &LightingSceneManager::_sceneLight);
}

void LightingSceneManager::Awake() {
    Instance = this;
}

void LightingSceneManager::LightAnimation(float lightValue, float ambientValue, float animDuration) {
    // Stopped first, since two running sequences would write the same intensities against each
    // other.
    _sceneColorAnimSequence.Kill();
    // The ambient light belongs to no object: its tween lives as long as this manager.
    Sequence sequence = TweenSequence();
    // The getter and setter use global render settings; `this` is passed only as the tween's
    // owner.
    sequence.Append(TweenTo<float>(
        this, [] { return RenderSettings::ambientIntensity(); },
        [](float value) { RenderSettings::SetAmbientIntensity(value); }, ambientValue, animDuration));
    // Join runs this tween alongside the ambient one, where Append would start it afterwards.
    if (Light* light = _sceneLight.get())
        sequence.Join(TweenField(light, &Light::intensity, lightValue, animDuration));
    else
        Debug::LogWarning("{}: there is no scene light; only the ambient light is animated", DebugPath());
    _sceneColorAnimSequence = sequence;
}
