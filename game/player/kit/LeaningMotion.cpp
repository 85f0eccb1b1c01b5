/*
 * Turns the animator's lean value into spring targets for the camera or the item. Tick finds the
 * equipped item's leaning data, takes the set that fits the motion type and aiming state, and
 * samples it at the lean value. The getters evaluate the two springs with that stored set's spring
 * settings, so they depend on an earlier Tick.
 */
#include "game/player/kit/LeaningMotion.h"

#include "engine/anim/Animator.h"
#include "game/player/kit/AHashes.h"
#include "game/player/kit/AnimationCurveUtilities.h"
#include "game/player/kit/CharacterBehaviour.h"
#include "game/player/kit/InventoryBehaviour.h"
#include "game/player/kit/ItemAnimationDataBehaviour.h"
#include "game/player/kit/LeaningData.h"
#include "game/player/kit/Log.h"

namespace Vellorin::Skelvane {

using engine::Vector3;

void LeaningMotion::Tick() {
    if (!inventoryBehaviour || !characterBehaviour || !characterAnimator) {
        Log::ReferenceError(this, gameObject());
        return;
    }
    ItemAnimationDataBehaviour* itemData = GetEquippedItemAnimationData(*inventoryBehaviour);
    LeaningData* leaning = itemData ? itemData->GetLeaningData() : nullptr;
    if (!leaning) return;

    // Chosen again on each tick, so starting or ending aiming swaps both the curves and the spring
    // settings the getters use.
    leaningCurves = leaning->GetCurves(motionType, characterBehaviour->IsAiming());
    ACurves* curves = leaningCurves.get();
    // An unassigned set moves the targets back to zero, so the springs don't hold an old lean as
    // their goal when a set is available again.
    if (!curves) {
        springLocation.UpdateEndValue(Vector3::zero());
        springRotation.UpdateEndValue(Vector3::zero());
        return;
    }
    // The curves are sampled by lean amount, not by time: an input of -0.5 reads them at -0.5, and
    // a steady input gives a steady target.
    const float t = characterAnimator->GetFloat(AHashes::LeaningInput);
    // The set's multiplier scales the sampled value before it reaches the spring; a sample of 0.1
    // with a multiplier of 2 gives a target of 0.2.
    springLocation.UpdateEndValue(AnimationCurveUtilities::EvaluateCurves(curves->LocationCurves(), t) *
                                  curves->LocationMultiplier());
    springRotation.UpdateEndValue(AnimationCurveUtilities::EvaluateCurves(curves->RotationCurves(), t) *
                                  curves->RotationMultiplier());
}

Vector3 LeaningMotion::GetLocation() {
    ACurves* curves = leaningCurves.get();
    return curves ? springLocation.Evaluate(curves->LocationSpring()) : Vector3::zero();
}

Vector3 LeaningMotion::GetEulerAngles() {
    ACurves* curves = leaningCurves.get();
    return curves ? springRotation.Evaluate(curves->RotationSpring()) : Vector3::zero();
}

}  // namespace Vellorin::Skelvane

ENGINE_REGISTER(Vellorin::Skelvane::LeaningMotion, "Vellorin.Skelvane.LeaningMotion") {
    using C = Vellorin::Skelvane::LeaningMotion;
    r.Field("inventoryBehaviour", &C::inventoryBehaviour);
    r.Field("characterBehaviour", &C::characterBehaviour);
    r.Field("characterAnimator", &C::characterAnimator);
    r.Field("motionType", &C::motionType);
}
