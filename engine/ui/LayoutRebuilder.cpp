/*
 * Drives measuring and placing for a layout branch. Each axis takes two recursive walks,
 * CalculateInputs and then SetLayouts, because a group divides its space using totals its
 * descendants must have reported. IsLayoutRoot picks the elements to start from, so that a nested
 * group is reached through its parent's walk.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

template <class T>
T* Enabled(const RectTransform& rt) {
    T* c = rt.gameObject()->GetComponent<T>();
    return c && c->isActiveAndEnabled() ? c : nullptr;
}

bool IsController(const RectTransform& rt) {
    return Enabled<LayoutGroup>(rt) || Enabled<ContentSizeFitter>(rt);
}

// Bottom-up: children laid out by this element's group first, then every layout component here.
void CalculateInputs(RectTransform& rt, int axis) {
    if (Enabled<LayoutGroup>(rt))
        for (Transform* t : rt.children())
            if (auto* child = dynamic_cast<RectTransform*>(t); child && LayoutUtility::TakesPart(*child))
                CalculateInputs(*child, axis);
    // Runs after the children, since a group on this object totals what they report. Destroyed and
    // disabled components are passed over.
    for (const auto& c : rt.gameObject()->components())
        if (auto* e = dynamic_cast<ILayoutElement*>(c.get()); e && c->IsAlive() && c->isActiveAndEnabled())
            e->CalculateLayoutInput(axis);
}

// Top-down: the element's own fit, then its children, then their branches.
void SetLayouts(RectTransform& rt, int axis) {
    // The fitter goes first because the group reads this element's size when it divides the space.
    if (auto* fitter = Enabled<ContentSizeFitter>(rt)) fitter->SetLayout(axis);
    auto* group = Enabled<LayoutGroup>(rt);
    if (!group) return;
    group->SetLayout(axis);
    // Children are visited after the group has sized them. Those with neither group nor fitter
    // have nothing to lay out and end the walk.
    for (Transform* t : rt.children())
        if (auto* child = dynamic_cast<RectTransform*>(t);
            child && LayoutUtility::TakesPart(*child) && IsController(*child))
            SetLayouts(*child, axis);
}

}  // namespace

bool LayoutRebuilder::IsLayoutRoot(const RectTransform& rt) {
    if (!IsController(rt)) return false;
    auto* parent = dynamic_cast<const RectTransform*>(rt.parent());
    // A child that opts out of its parent's group is not reached by that walk, so it has to be a
    // root itself.
    return !parent || !Enabled<LayoutGroup>(*parent) || !LayoutUtility::TakesPart(rt);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    for (int axis = 0; axis < 2; ++axis) {
        CalculateInputs(root, axis);
        SetLayouts(root, axis);
    }
}

}  // namespace engine
