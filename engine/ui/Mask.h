#pragma once
// Clipping of a branch to a rectangle. Both kinds clip everything below their object to their own
// rectangle on the screen (rotation ignored) and stop pointers outside it from reaching those elements:
//   - Mask: the mask shape is the graphic on the same object, which `showMaskGraphic` draws or hides.
//     Only the graphic's rectangle clips; its sprite's transparency does not.
//   - RectMask2D: a plain rectangle, no graphic needed.
// Elements whose material draws outside masks show only around the nearest enclosing one.

#include "engine/core/Behaviour.h"

namespace engine {

class Mask : public Behaviour {
    ENGINE_CLASS(Mask, Behaviour)

  public:
    bool showMaskGraphic = true;
};

class RectMask2D : public Behaviour {
    ENGINE_CLASS(RectMask2D, Behaviour)
};

}  // namespace engine
