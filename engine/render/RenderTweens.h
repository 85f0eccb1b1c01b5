#pragma once
// Tween shortcuts for lights, the ambient light and cameras (see engine/tween/Tweens.h for the handle).

#include "engine/tween/Tweens.h"

namespace engine {

class Camera;
class Light;

Tween TweenIntensity(Light* light, float to, float duration);
Tween TweenColor(Light* light, Color to, float duration);
// The scene's ambient intensity; `owner` ends the tween when it is destroyed (nullptr: never).
Tween TweenAmbientIntensity(float to, float duration, const Object* owner = nullptr);
Tween TweenFieldOfView(Camera* camera, float to, float duration);

}  // namespace engine
