/*
 * Combines group settings by walking from an object up to its root: alphas multiply, so 0.5 inside
 * 0.5 gives 0.25, and a single false switches a flag off.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

ENGINE_REGISTER(CanvasGroup, "CanvasGroup") {
    r.Field("alpha", &CanvasGroup::alpha);
    r.Field("interactable", &CanvasGroup::interactable);
    r.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
    r.Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

CanvasGroup::Effective CanvasGroup::For(const Transform* t) {
    Effective e;
    for (; t; t = t->parent()) {
        auto* g = t->gameObject()->GetComponent<CanvasGroup>();
        if (!g || !g->enabled()) continue;
        e.alpha *= g->alpha;
        e.interactable = e.interactable && g->interactable;
        e.blocksRaycasts = e.blocksRaycasts && g->blocksRaycasts;
        // Tested after this group's own settings are applied, so they still count; a disabled
        // group never gets here.
        if (g->ignoreParentGroups) break;
    }
    return e;
}

}  // namespace engine
