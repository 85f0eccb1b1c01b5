/*
 * Registers the opt-out flag and the six sizes by name; sizes start at -1, which layout queries
 * skip, so 0 counts as a real override.
 */
#include "engine/ui/LayoutElement.h"

namespace engine {

ENGINE_REGISTER(LayoutElement, "LayoutElement") {
    r.Field("ignoreLayout", &LayoutElement::ignoreLayout);
    r.Field("minWidth", &LayoutElement::minWidth);
    r.Field("minHeight", &LayoutElement::minHeight);
    r.Field("preferredWidth", &LayoutElement::preferredWidth);
    r.Field("preferredHeight", &LayoutElement::preferredHeight);
    r.Field("flexibleWidth", &LayoutElement::flexibleWidth);
    r.Field("flexibleHeight", &LayoutElement::flexibleHeight);
}

}  // namespace engine
