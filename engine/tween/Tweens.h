#pragma once
// Tweens on engine objects: the shared manager the frame steps, and shortcuts linked to the object they
// animate.
//
// The shared manager (SharedTweens) is stepped once per frame in the tween phase (after animation, before
// LateUpdate) with the frame's game delta and real delta, so TweenClock::Real tweens run at time scale 0.
// Engine reset (between tests) forgets every tween without callbacks.
//
// Every shortcut links its tween to the object (SetTarget(TweenTargetOf(object))): once the object is
// destroyed the tween is killed before it touches the object again, without callbacks, and
// KillTweens(object) ends every tween linked to it. The getter and setter are also guarded, so even a
// Kill(complete) on a destroyed target does nothing to it.
//
//   TweenMove(door->transform(), Vector3{0, 3, 0}, 1.5f).SetEase(Ease::InOutSine);
//   TweenTo(light, &Light::intensity, &Light::SetIntensity, 0.0f, 0.5f);   // getter / setter members
//   TweenField(group, &CanvasGroup::alpha, 1.0f, 0.25f).SetUpdate(TweenClock::Real);  // a public field
//   TweenTo(camera, [=] { return camera->fieldOfView(); }, [=](float v) { camera->SetFieldOfView(v); },
//           40.0f, 0.3f);                                                    // any getter and setter

#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Shake.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenTarget.h"

namespace engine {

class Transform;

// The manager the frame steps (created, and its frame hook registered, on first use).
TweenManager& SharedTweens();

// A target that reads as gone once the object is destroyed; no target for null.
TweenTarget TweenTargetOf(const Object* object);
template <class T>
TweenTarget TweenTargetOf(const Ref<T>& object) {
    return TweenTargetOf(detail::AsObject(object.get()));
}

// Kills every tween linked to the object; with complete they first jump to their end. Returns how many.
int KillTweens(const Object* object, bool complete = false);

namespace tween_detail {
void ReportSetterFailure(const std::exception* e);
void ReportMissingTarget();
}  // namespace tween_detail

// A value tween on any getter and setter, linked to `target`: from the getter's value when the tween
// starts to endValue. T is float, int, Vector2/3/4, Color or Quaternion (slerped the short way).
// A missing target logs a warning and gives an inactive handle (every shortcut below does the same).
template <class T, class Getter, class Setter>
Tween TweenTo(const Object* target, Getter getter, Setter setter, std::type_identity_t<T> endValue,
              float duration) {
    if (!target || !target->IsAlive()) {
        tween_detail::ReportMissingTarget();
        return Tween{};
    }
    const TweenTarget link = TweenTargetOf(target);
    auto get = [link, getter = std::move(getter)]() -> T { return link.IsAlive() ? T(getter()) : T{}; };
    auto set = [link, setter = std::move(setter)](T v) {
        if (!link.IsAlive()) return;
        try {
            setter(v);
        } catch (const std::exception& e) {
            tween_detail::ReportSetterFailure(&e);
        } catch (...) {
            tween_detail::ReportSetterFailure(nullptr);
        }
    };
    return SharedTweens().To<T>(std::move(get), std::move(set), endValue, duration).SetTarget(link);
}

// The same with T taken from the getter's result.
template <class Getter, class Setter>
Tween TweenTo(const Object* target, Getter getter, Setter setter,
              std::decay_t<std::invoke_result_t<Getter&>> endValue, float duration) {
    using T = std::decay_t<std::invoke_result_t<Getter&>>;
    return TweenTo<T>(target, std::move(getter), std::move(setter), endValue, duration);
}

// Member getter and setter of the target itself: TweenTo(light, &Light::intensity,
// &Light::SetIntensity, 2.f, 1.f).
template <class O, class T, class S>
requires std::is_base_of_v<Object, O> Tween TweenTo(O* target, T (O::*getter)() const, void (O::*setter)(S),
                                                    std::type_identity_t<T> endValue, float duration) {
    using V = std::decay_t<T>;
    return TweenTo<V>(
        target, [target, getter] { return (target->*getter)(); },
        [target, setter](V v) { (target->*setter)(v); }, endValue, duration);
}

// A public data field of the target: TweenField(group, &CanvasGroup::alpha, 0.0f, 0.3f).
template <class O, class T>
requires std::is_base_of_v<Object, O> Tween TweenField(O* target, T O::*field,
                                                       std::type_identity_t<T> endValue, float duration) {
    return TweenTo<T>(
        target, [target, field] { return target->*field; }, [target, field](T v) { target->*field = v; },
        endValue, duration);
}

// Transform shortcuts.
Tween TweenMove(Transform* transform, Vector3 to, float duration);
Tween TweenLocalMove(Transform* transform, Vector3 to, float duration);
// Rotations go the short way round; Euler angles in degrees.
Tween TweenRotate(Transform* transform, Quaternion to, float duration);
Tween TweenRotate(Transform* transform, Vector3 eulerTo, float duration);
Tween TweenLocalRotate(Transform* transform, Quaternion to, float duration);
Tween TweenLocalRotate(Transform* transform, Vector3 eulerTo, float duration);
Tween TweenScale(Transform* transform, Vector3 to, float duration);
Tween TweenScale(Transform* transform, float uniformTo, float duration);
// Shakes of the local position and local rotation (see Shake.h), back where they started at the end.
Tween TweenShakePosition(Transform* transform, const ShakeSettings& settings);
Tween TweenShakeRotation(Transform* transform, const ShakeSettings& settings);

// A sequence and a delayed call on the shared manager. With an owner the call is linked to it and is
// dropped when the owner is destroyed first.
Sequence TweenSequence();
Tween TweenDelayedCall(float delay, std::function<void()> callback, const Object* owner = nullptr);

}  // namespace engine
