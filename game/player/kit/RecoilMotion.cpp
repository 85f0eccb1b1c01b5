/*
 * Turns the burst's shot count into a spring-smoothed recoil offset. Tick picks the curves for the
 * current stance and sets the springs' targets; GetLocation and GetEulerAngles then move the
 * springs towards them. The chosen curves are kept in recoilCurves because the getters need their
 * spring settings.
 */
#include "game/player/kit/RecoilMotion.h"

#include "game/player/kit/AnimationCurveUtilities.h"
#include "game/player/kit/CharacterBehaviour.h"
#include "game/player/kit/InventoryBehaviour.h"
#include "game/player/kit/ItemAnimationDataBehaviour.h"
#include "game/player/kit/Log.h"
#include "game/player/kit/RecoilData.h"

namespace Vellorin::Skelvane {

using engine::Vector3;

void RecoilMotion::Tick() {
    if (!inventoryBehaviour || !characterBehaviour) {
        Log::ReferenceError(this, gameObject());
        return;
    }
    ItemAnimationDataBehaviour* itemData = GetEquippedItemAnimationData(*inventoryBehaviour);
    RecoilData* recoil = itemData ? itemData->GetRecoilData(motionType) : nullptr;
    // Without recoil data the springs keep their last targets and curves.
    if (!recoil) return;

    // The curves run over the shots of the current burst.
    const float shots = static_cast<float>(characterBehaviour->GetShotsFired());
    float multiplier = 1.0f;
    if (characterBehaviour->IsAiming()) {
        multiplier = recoil->AimingStateMultiplier();
        recoilCurves = recoil->AimingState();
    } else {
        multiplier = recoil->StandingStateMultiplier();
        recoilCurves = recoil->StandingState();
    }

    // Both targets stay zero when the stance has no curves.
    Vector3 location;
    Vector3 rotation;
    if (ACurves* curves = recoilCurves.get()) {
        // A curve value of 2 with a stance multiplier of 0.5 and a location multiplier of 3 gives
        // a target of 3.
        location = AnimationCurveUtilities::EvaluateCurves(curves->LocationCurves(), shots) * multiplier *
                   curves->LocationMultiplier();
        rotation = AnimationCurveUtilities::EvaluateCurves(curves->RotationCurves(), shots) * multiplier *
                   curves->RotationMultiplier();
    }
    recoilSpringLocation.UpdateEndValue(location);
    recoilSpringRotation.UpdateEndValue(rotation);
}

// Not a plain getter: each call advances the spring by the frame's delta time, so a second call in
// the same frame would move it twice as far in time. Without curves it returns zero and the spring
// stands still.
Vector3 RecoilMotion::GetLocation() {
    ACurves* curves = recoilCurves.get();
    return curves ? recoilSpringLocation.Evaluate(curves->LocationSpring()) : Vector3::zero();
}

// Advances its own spring in the same way, independently of the location.
Vector3 RecoilMotion::GetEulerAngles() {
    ACurves* curves = recoilCurves.get();
    return curves ? recoilSpringRotation.Evaluate(curves->RotationSpring()) : Vector3::zero();
}

}  // namespace Vellorin::Skelvane

ENGINE_REGISTER(Vellorin::Skelvane::RecoilMotion, "Vellorin.Skelvane.RecoilMotion") {
    using C = Vellorin::Skelvane::RecoilMotion;
    r.Field("inventoryBehaviour", &C::inventoryBehaviour);
    r.Field("characterBehaviour", &C::characterBehaviour);
    r.Field("motionType", &C::motionType);
}
