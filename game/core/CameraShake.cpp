/*
 * Starts two independent endless tweens, one on the referenced camera's field of view and one on
 * this object's own rotation, and keeps their handles for OnDestroy. Each has its own duration
 * check, so a bad value for one leaves the other running.
 */
#include "game/core/CameraShake.h"

#include "engine/log/Debug.h"
#include "engine/tween/Tweens.h"

ENGINE_DEFINE_ENUM(ShakeRandomnessMode, "ShakeRandomnessMode", {{"Full", 0}, {"Harmonic", 1}})

ENGINE_REGISTER(CameraShake, "CameraShake") {
    r.Field("_duration", &CameraShake::_duration);
    r.Field("_strength", &CameraShake::_strength);
    r.Field("_vibrato", &CameraShake::_vibrato);
    r.Field("_randomness", &CameraShake::_randomness);
    r.Field("_fadeOut", &CameraShake::_fadeOut);
    r.Field("_shakeRandomnessMode", &CameraShake::_shakeRandomnessMode);
    r.Field("_camera", &CameraShake::_camera);
    r.Field("_fovDuration", &CameraShake::_fovDuration);
    r.Field("_fovDisplace", &CameraShake::_fovDisplace);
}

using namespace engine;

void CameraShake::Start() {
    if (Camera* camera = _camera.get()) {
        if (_fovDuration > 0) {
            // Yoyo plays every second loop backwards: with a view of 60 and a displacement of 2 it
            // goes 60 to 58, then 58 to 60.
            _fovTween =
                TweenField(camera, &Camera::fieldOfView, camera->fieldOfView - _fovDisplace, _fovDuration)
                    .SetLoops(-1, LoopType::Yoyo);
        } else {
            Debug::LogWarning("{}: _fovDuration must be above 0 (is {}); the field of view stays",
                              DebugPath(), _fovDuration);
        }
    }
    if (_duration <= 0) {
        Debug::LogWarning("{}: _duration must be above 0 (is {}); no shake", DebugPath(), _duration);
        return;
    }
    ShakeSettings shake;
    shake.duration = _duration;
    shake.strength = Vector3{_strength, _strength, _strength};
    shake.vibrato = _vibrato;
    shake.randomness = _randomness;
    shake.fadeOut = _fadeOut;
    // The content enumeration is separate from the tween library's; any value other than Harmonic
    // becomes Full.
    shake.mode = _shakeRandomnessMode == ShakeRandomnessMode::Harmonic ? ShakeRandomness::Harmonic
                                                                       : ShakeRandomness::Full;
    _shakeTween = TweenShakeRotation(transform(), shake).SetLoops(-1, LoopType::Restart);
}

void CameraShake::OnDestroy() {
    // Both tweens loop without end, so neither would finish by itself. Start may have skipped
    // either one.
    _fovTween.Kill();
    _shakeTween.Kill();
}
