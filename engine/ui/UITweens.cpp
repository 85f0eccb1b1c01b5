/*
 * Each shortcut wraps the tween library for one value of the given element and returns the handle.
 */
#include "engine/ui/UITweens.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

Tween TweenColor(Graphic* graphic, Color to, float duration) { return TweenField(graphic, &Graphic::color, to, duration); }

Tween TweenFade(Graphic* graphic, float alpha, float duration) {
    // Alpha is one component inside the colour, so a getter and setter reach it.
    return TweenTo<float>(
        graphic, [graphic] { return graphic->color.a; }, [graphic](float a) { graphic->color.a = a; }, alpha,
        duration);
}

Tween TweenFade(CanvasGroup* group, float alpha, float duration) {
    return TweenField(group, &CanvasGroup::alpha, alpha, duration);
}

}  // namespace engine
