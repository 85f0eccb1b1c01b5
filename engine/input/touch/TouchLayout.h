#pragma once
// Where the touch-controls kit's widgets sit on screen. Without a layout a widget's screen rect is its
// own `rect` field; the UI module installs one that reads the rectangle of the widget object's
// RectTransform each frame and moves joystick handles, so this library needs nothing of the renderer.

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class Component;
class GameObject;
class Transform;

class TouchLayout {
  public:
    virtual ~TouchLayout() = default;

    // The screen rect of `object`'s own layout rectangle; false when it has none.
    virtual bool ScreenRect(const GameObject& object, Rect& out) const = 0;
    // Shows a stick's deflection: puts `handle` `offset` screen pixels away from its rest place.
    virtual void PlaceHandle(Transform& handle, Vector2 offset) const = 0;

    // The layout lives as long as the program (a module's static); null removes it.
    static void Install(const TouchLayout* layout);
    static const TouchLayout* installed();

    // The rect a widget tracks this frame: its layout rectangle when it has one, else `fallback`.
    static Rect ScreenRectOf(const Component& widget, const Rect& fallback);
};

}  // namespace engine
