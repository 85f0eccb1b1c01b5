/*
 * Answers size questions about an element by polling the layout components on its object, and
 * decides whether it takes part in its parent's layout. The three size getters share Query and
 * differ in the value they read and in the preferred size's lower bound.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

template <class F>
float Query(const RectTransform& rt, F&& value, float fallback) {
    float best = fallback;
    // Low enough that the first component with an opinion replaces the fallback.
    int bestPriority = -1 << 30;
    for (const auto& c : rt.gameObject()->components()) {
        if (!c->IsAlive() || !c->isActiveAndEnabled()) continue;
        auto* e = dynamic_cast<const ILayoutElement*>(c.get());
        if (!e) continue;
        float v = value(*e);
        if (v < 0) continue;
        int p = e->layoutPriority();
        if (p > bestPriority) {
            best = v;
            bestPriority = p;
        } else if (p == bestPriority && v > best) {
            best = v;
        }
    }
    return best;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rt, int axis) {
    return Query(
        rt, [axis](const ILayoutElement& e) { return e.minSize(axis); }, 0);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rt, int axis) {
    float pref = Query(
        rt, [axis](const ILayoutElement& e) { return e.preferredSize(axis); }, 0);
    // LayoutGroup clamps between these two sizes, which needs minimum <= preferred.
    return std::max(pref, GetMinSize(rt, axis));
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rt, int axis) {
    return Query(
        rt, [axis](const ILayoutElement& e) { return e.flexibleSize(axis); }, 0);
}

bool LayoutUtility::TakesPart(const RectTransform& rt) {
    if (!rt.gameObject()->activeInHierarchy()) return false;
    // A disabled LayoutElement does not take its object out of the layout.
    auto* le = rt.gameObject()->GetComponent<LayoutElement>();
    return !(le && le->isActiveAndEnabled() && le->ignoreLayout);
}

}  // namespace engine
