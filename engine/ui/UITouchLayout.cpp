// Places the touch-controls kit on the UI: a joystick, swipe pad or button whose object has a
// RectTransform tracks that rectangle's screen rect, so it follows anchors and the canvas scale, and a
// joystick's handle moves by its anchored position. Installed when the program starts.

#include "engine/core/GameObject.h"
#include "engine/input/touch/TouchLayout.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

class UITouchLayout final : public TouchLayout {
  public:
    bool ScreenRect(const GameObject& object, Rect& out) const override {
        const auto* rt = dynamic_cast<const RectTransform*>(object.transform());
        if (!rt) return false;
        out = rt->screenRect();
        return true;
    }

    void PlaceHandle(Transform& handle, Vector2 offset) const override {
        auto* rt = dynamic_cast<RectTransform*>(&handle);
        if (!rt) return;
        // Screen pixels to the parent's units: a canvas scaled to the screen scales its children.
        Vector3 scale = rt->parent() ? rt->parent()->lossyScale() : Vector3{1, 1, 1};
        rt->SetAnchoredPosition(
            {scale.x != 0 ? offset.x / scale.x : 0, scale.y != 0 ? offset.y / scale.y : 0});
    }
};

const UITouchLayout layout;
const bool installed = (TouchLayout::Install(&layout), true);

}  // namespace
}  // namespace engine
