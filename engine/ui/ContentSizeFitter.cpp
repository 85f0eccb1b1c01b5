/*
 * Resizes an element along one axis at a time to the minimum or preferred size LayoutUtility
 * reports for it.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ENGINE_DEFINE_ENUM(FitMode, "FitMode", {{"Unconstrained", 0}, {"MinSize", 1}, {"PreferredSize", 2}})

ENGINE_REGISTER(ContentSizeFitter, "ContentSizeFitter") {
    r.Field("horizontalFit", &ContentSizeFitter::horizontalFit);
    r.Field("verticalFit", &ContentSizeFitter::verticalFit);
}

void ContentSizeFitter::SetLayout(int axis) {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    if (!rt || mode == FitMode::Unconstrained) return;
    float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(*rt, axis)
                                          : LayoutUtility::GetPreferredSize(*rt, axis);
    // Writes only when the size differs, so a settled layout is left untouched. The first argument
    // is true for the horizontal axis.
    if (rt->rect().size()[axis] != size) rt->SetSizeWithCurrentAnchors(axis == 0, size);
}

}  // namespace engine
