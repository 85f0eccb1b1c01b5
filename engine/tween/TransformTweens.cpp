// The transform shortcuts of Tweens.h.
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace engine {

// Reads and writes the world position, so the target is independent of the parent's place.
Tween TweenMove(Transform* t, Vector3 to, float duration) {
    return TweenTo(t, &Transform::position, &Transform::SetPosition, to, duration);
}

Tween TweenLocalMove(Transform* t, Vector3 to, float duration) {
    return TweenTo(t, &Transform::localPosition, &Transform::SetLocalPosition, to, duration);
}

Tween TweenRotate(Transform* t, Quaternion to, float duration) {
    return TweenTo(t, &Transform::rotation, &Transform::SetRotation, to, duration);
}

// The angles become a single orientation first, so full turns are lost: 360 degrees about an axis
// asks for the same orientation as 0.
Tween TweenRotate(Transform* t, Vector3 eulerTo, float duration) {
    return TweenRotate(t, Quaternion::Euler(eulerTo), duration);
}

Tween TweenLocalRotate(Transform* t, Quaternion to, float duration) {
    return TweenTo(t, &Transform::localRotation, &Transform::SetLocalRotation, to, duration);
}

Tween TweenLocalRotate(Transform* t, Vector3 eulerTo, float duration) {
    return TweenLocalRotate(t, Quaternion::Euler(eulerTo), duration);
}

Tween TweenScale(Transform* t, Vector3 to, float duration) {
    return TweenTo(t, &Transform::localScale, &Transform::SetLocalScale, to, duration);
}

// Uses the same factor on all three axes and replaces the local scale rather than multiplying it.
Tween TweenScale(Transform* t, float uniformTo, float duration) {
    return TweenScale(t, Vector3{uniformTo, uniformTo, uniformTo}, duration);
}

// Works on the local position, so offsets follow the parent's axes. A null or dead transform is
// reported and gives a default Tween.
Tween TweenShakePosition(Transform* t, const ShakeSettings& settings) {
    if (!t || !t->IsAlive()) {
        tween_detail::ReportMissingTarget();
        return Tween{};
    }
    // The callbacks hold this reference instead of the raw pointer, because the transform may be
    // destroyed while the tween runs. The getter then returns zero and the setter does nothing.
    const Ref<Transform> ref(t);
    return SharedTweens()
        .ShakePosition([ref] { return ref ? ref->localPosition() : Vector3::zero(); },
                       [ref](Vector3 v) {
                           if (Transform* tr = ref.get()) tr->SetLocalPosition(v);
                       },
                       settings)
        .SetTarget(TweenTargetOf(t));
}

// Follows the same pattern as TweenShakePosition on the local rotation, with identity as the value
// read once the transform is gone.
Tween TweenShakeRotation(Transform* t, const ShakeSettings& settings) {
    if (!t || !t->IsAlive()) {
        tween_detail::ReportMissingTarget();
        return Tween{};
    }
    const Ref<Transform> ref(t);
    return SharedTweens()
        .ShakeRotation([ref] { return ref ? ref->localRotation() : Quaternion::identity(); },
                       [ref](Quaternion q) {
                           if (Transform* tr = ref.get()) tr->SetLocalRotation(q);
                       },
                       settings)
        .SetTarget(TweenTargetOf(t));
}

}  // namespace engine
