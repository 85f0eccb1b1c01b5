/*
 * Turns look and movement input into targets for two springs, one for location and one for
 * rotation. Tick fetches the feel state for the motion type, sums the curve output of both inputs
 * over both axes and scales the sum by the scope's multiplier. GetLocation and GetEulerAngles
 * evaluate the springs with the settings of the state that Tick stored, and return zero while that
 * state has no sway data.
 */
#include "game/player/kit/SwayMotion.h"

#include "engine/anim/Animator.h"
#include "game/player/kit/AnimationCurveUtilities.h"
#include "game/player/kit/CharacterBehaviour.h"
#include "game/player/kit/Feel.h"
#include "game/player/kit/FeelManager.h"
#include "game/player/kit/FeelPreset.h"
#include "game/player/kit/InventoryBehaviour.h"
#include "game/player/kit/Log.h"
#include "game/player/kit/ScopeBehaviour.h"
#include "game/player/kit/WeaponAttachmentManagerBehaviour.h"
#include "game/player/kit/WeaponBehaviour.h"

namespace Vellorin::Skelvane {

using engine::Vector2;
using engine::Vector3;

namespace {

// Caps the length at 1 and keeps the direction: (3, 4) has length 5 and becomes (0.6, 0.8), while
// (0.3, 0.4) passes unchanged. A zero vector never reaches the division.
Vector2 Limited(Vector2 input) {
    return input.sqrMagnitude() > 1.0f ? input / input.magnitude() : input;
}

// One axis of one input: the direction's curves at the input value, times its multipliers.
void AddSway(const SwayDirection& direction, float value, Vector3& location, Vector3& rotation) {
    location += AnimationCurveUtilities::EvaluateCurves(direction.locationCurves, value) *
                direction.locationMultiplier;
    rotation += AnimationCurveUtilities::EvaluateCurves(direction.rotationCurves, value) *
                direction.rotationMultiplier;
}

}  // namespace

void SwayMotion::Tick() {
    if (!feelManager || !inventoryBehaviour || !characterBehaviour || !characterAnimator) {
        Log::ReferenceError(this, gameObject());
        return;
    }

    const Vector2 look = Limited(characterBehaviour->GetInputLook());
    const Vector2 movement = Limited(characterBehaviour->GetInputMovement());

    FeelPreset* preset = feelManager->Preset();
    Feel* feel = preset ? preset->GetFeel(motionType) : nullptr;
    if (!feel) return;
    // Kept in a member because both getters read their spring settings from it. It is refreshed
    // before the scope check below, so a new stance changes how the springs follow even while
    // their targets are held.
    feelState = feel->GetState(characterAnimator.get());

    // Without a weapon and scope there is no sway factor; the sway holds its last targets.
    WeaponBehaviour* weapon = inventoryBehaviour->GetEquipped();
    WeaponAttachmentManagerBehaviour* attachments = weapon ? weapon->GetAttachmentManager() : nullptr;
    ScopeBehaviour* scope = attachments ? attachments->GetEquippedScope() : nullptr;
    SwayData* sway = feelState.SwayData();
    if (!sway || !scope) return;

    Vector3 location;
    Vector3 rotation;
    if (SwayType* lookSway = sway->Look()) {
        AddSway(lookSway->Horizontal(), look.x, location, rotation);
        AddSway(lookSway->Vertical(), look.y, location, rotation);
    }
    if (SwayType* movementSway = sway->Movement()) {
        AddSway(movementSway->Horizontal(), movement.x, location, rotation);
        AddSway(movementSway->Vertical(), movement.y, location, rotation);
    }

    const float multiplier = scope->GetSwayMultiplier();
    // Look and movement are summed first and set as one target; a separate update for each input
    // would let the second replace the first.
    springLocation.UpdateEndValue(location * multiplier);
    springRotation.UpdateEndValue(rotation * multiplier);
}

Vector3 SwayMotion::GetLocation() {
    SwayData* sway = feelState.SwayData();
    return sway ? springLocation.Evaluate(sway->SpringSettings()) : Vector3::zero();
}

Vector3 SwayMotion::GetEulerAngles() {
    SwayData* sway = feelState.SwayData();
    return sway ? springRotation.Evaluate(sway->SpringSettings()) : Vector3::zero();
}

}  // namespace Vellorin::Skelvane

ENGINE_REGISTER(Vellorin::Skelvane::SwayMotion, "Vellorin.Skelvane.SwayMotion") {
    using C = Vellorin::Skelvane::SwayMotion;
    r.Field("feelManager", &C::feelManager);
    r.Field("characterAnimator", &C::characterAnimator);
    r.Field("inventoryBehaviour", &C::inventoryBehaviour);
    r.Field("characterBehaviour", &C::characterBehaviour);
    r.Field("motionType", &C::motionType);
}
