/*
 * Sets off props by writing flags on their components. HitByTag picks the call from the object's
 * tag, and each call fetches its component through PropOn, which logs a warning when it is
 * missing. Callers that have already checked the tag can call the specific method directly and use
 * its result.
 */
#include "game/player/kit/PropHits.h"

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "game/player/kit/ExplosiveBarrelScript.h"
#include "game/player/kit/GasTankScript.h"
#include "game/player/kit/TargetScript.h"

namespace Vellorin::Skelvane::Legacy {

namespace {
template <class T>
T* PropOn(engine::GameObject* object, const char* tag) {
    // A null object is passed over silently; the tag is used only in the warning and is not
    // checked against the object.
    if (!object) return nullptr;
    T* prop = object->GetComponent<T>();
    if (!prop)
        engine::Debug::LogWarning("'{}' is tagged \"{}\" but has no {}", object->name(), tag,
                                  T::StaticClass().name());
    return prop;
}
}  // namespace

bool PropHits::HitTarget(engine::GameObject* object) {
    auto* target = PropOn<TargetScript>(object, "Target");
    // True only for the hit that knocks the target down, so callers can tie a one-time effect to
    // it.
    if (!target || target->isHit) return false;
    target->isHit = true;
    return true;
}

bool PropHits::ExplodeBarrel(engine::GameObject* object) {
    auto* barrel = PropOn<ExplosiveBarrelScript>(object, "ExplosiveBarrel");
    if (!barrel) return false;
    barrel->explode = true;
    return true;
}

bool PropHits::IgniteGasTank(engine::GameObject* object, float explosionTimer) {
    auto* tank = PropOn<GasTankScript>(object, "GasTank");
    if (!tank) return false;
    tank->isHit = true;
    // A repeated hit overwrites the timer with the newest value.
    tank->explosionTimer = explosionTimer;
    return true;
}

void PropHits::HitByTag(engine::GameObject* object) {
    if (!object) return;
    if (object->CompareTag("Target"))
        HitTarget(object);
    else if (object->CompareTag("ExplosiveBarrel"))
        ExplodeBarrel(object);
    else if (object->CompareTag("GasTank"))
        IgniteGasTank(object);
}

}  // namespace Vellorin::Skelvane::Legacy
