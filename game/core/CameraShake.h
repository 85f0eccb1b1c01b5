#pragma once
// A restless camera: from the first frame, its field of view swings to `_fovDisplace` degrees narrower
// and back over `_fovDuration`, and this object's rotation shakes, both forever on game time. Destroying
// the component ends both.

#include "engine/core/Behaviour.h"
#include "engine/core/EnumInfo.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"

// How the shake picks its offsets: Full deviates by the whole randomness, Harmonic swings more evenly.
enum class ShakeRandomnessMode { Full = 0, Harmonic = 1 };
ENGINE_DECLARE_ENUM(ShakeRandomnessMode);

class CameraShake : public engine::Behaviour {
    ENGINE_CLASS(CameraShake, engine::Behaviour)

  public:
    // Content: the rotation shake.
    float _duration = 1.0f;  // seconds of one shake
    float _strength = 1.0f;  // degrees on every axis
    int _vibrato = 10;       // offsets per second
    float _randomness = 90;  // degrees, 0..180
    bool _fadeOut = false;
    ShakeRandomnessMode _shakeRandomnessMode = ShakeRandomnessMode::Full;
    // Content: the field-of-view swing.
    engine::Ref<engine::Camera> _camera;
    float _fovDuration = 2.0f;  // seconds from the start value to the narrowed one
    float _fovDisplace = 2.0f;  // degrees

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    engine::Tween _fovTween;
    engine::Tween _shakeTween;
};
