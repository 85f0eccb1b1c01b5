#include "engine/input/touch/TouchLayout.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {

// Constant-initialised, so a module may install its layout from a static initialiser in any order.
constinit const TouchLayout* current = nullptr;

}  // namespace

void TouchLayout::Install(const TouchLayout* layout) {
    current = layout;
}

const TouchLayout* TouchLayout::installed() {
    return current;
}

Rect TouchLayout::ScreenRectOf(const Component& widget, const Rect& fallback) {
    Rect r;
    if (current && current->ScreenRect(*widget.gameObject(), r)) return r;
    return fallback;
}

}  // namespace engine
