#pragma once
// Tween shortcuts for user-interface elements: colour and alpha of images and texts (any Graphic), and
// the alpha of canvas groups (see engine/tween/Tweens.h for the handle).

#include "engine/tween/Tweens.h"

namespace engine {

class CanvasGroup;
class Graphic;

Tween TweenColor(Graphic* graphic, Color to, float duration);
Tween TweenFade(Graphic* graphic, float alpha, float duration);
Tween TweenFade(CanvasGroup* group, float alpha, float duration);

}  // namespace engine
