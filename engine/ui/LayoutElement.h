#pragma once
// Overrides the sizes an element reports to the layout groups and size fitters above it. Unset values
// (negative) leave the element's own content to speak; `ignoreLayout` takes the element out of its
// parent's layout altogether.

#include "engine/core/Behaviour.h"
#include "engine/ui/ILayoutElement.h"

namespace engine {

class LayoutElement : public Behaviour, public ILayoutElement {
    ENGINE_CLASS(LayoutElement, Behaviour)

  public:
    bool ignoreLayout = false;
    float minWidth = -1;
    float minHeight = -1;
    float preferredWidth = -1;
    float preferredHeight = -1;
    float flexibleWidth = -1;
    float flexibleHeight = -1;

    float minSize(int axis) const override { return axis == 0 ? minWidth : minHeight; }
    float preferredSize(int axis) const override { return axis == 0 ? preferredWidth : preferredHeight; }
    float flexibleSize(int axis) const override { return axis == 0 ? flexibleWidth : flexibleHeight; }
    int layoutPriority() const override { return 1; }
};

}  // namespace engine
