#pragma once
// The touch widget a bridge control reads lives on the control's own object; it is looked up on first use
// and kept. A missing widget is a content error, reported once per control rather than every frame.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/log/Debug.h"

namespace MyCustomInput {

template <class Widget>
Widget* FindTouchWidget(engine::Component& control, engine::Ref<Widget>& cached, bool& reported) {
    if (cached) return cached.get();
    cached = control.GetComponent<Widget>();
    if (!cached && !reported) {
        engine::Debug::LogError("{}: no {} on this object; the control writes nothing", control.DebugPath(),
                                Widget::StaticClass().name());
        reported = true;
    }
    return cached.get();
}

}  // namespace MyCustomInput
