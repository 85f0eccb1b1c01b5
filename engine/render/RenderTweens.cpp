/*
 * Builds tweens for light, camera and ambient values by handing a target, an end value and a
 * duration to the tween library.
 */
#include "engine/render/RenderTweens.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"

namespace engine {

Tween TweenIntensity(Light* light, float to, float duration) { return TweenField(light, &Light::intensity, to, duration); }

Tween TweenColor(Light* light, Color to, float duration) { return TweenField(light, &Light::color, to, duration); }

Tween TweenAmbientIntensity(float to, float duration, const Object* owner) {
    // The ambient intensity is no object's field, so a getter and setter pair takes the place of a
    // member pointer. Without an owner the tween goes to the shared set.
    if (owner) {
        return TweenTo<float>(
            owner, [] { return RenderSettings::ambientIntensity(); },
            [](float v) { RenderSettings::SetAmbientIntensity(v); }, to, duration);
    }
    return SharedTweens().To<float>([] { return RenderSettings::ambientIntensity(); },
                                    [](float v) { RenderSettings::SetAmbientIntensity(v); }, to, duration);
}

Tween TweenFieldOfView(Camera* camera, float to, float duration) {
    return TweenField(camera, &Camera::fieldOfView, to, duration);
}

}  // namespace engine
