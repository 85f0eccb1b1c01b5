/*
 * Switches its whole object on or off and gives the unique name of its info.
 */
#include "game/modes/story/ObjectView.h"

#include "engine/core/GameObject.h"

ENGINE_REGISTER(ObjectView, "ObjectView") {
    r.Field("info", &ObjectView::info);
    r.Handler("Show", &ObjectView::Show);
}

const std::string& ObjectView::UniqueName() const {
    // The function returns a reference, so the empty result needs a string that outlives the call.
    static const std::string none;
    return info ? info->uniqueName : none;
}

void ObjectView::Show(bool show) {
    gameObject()->SetActive(show);
}
