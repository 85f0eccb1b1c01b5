/*
 * Works out where the camera or weapon should sit in the current stance and lets two springs carry
 * it there. Tick reads the stance from the animator's flags, sums the offsets and hands the totals
 * to the springs as end values. GetLocation and GetEulerAngles evaluate those springs with the
 * settings of the state that Tick last stored, and return zero when that state has no offset.
 */
#include "game/player/kit/OffsetMotion.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorHash.h"
#include "game/player/kit/AHashes.h"
#include "game/player/kit/CharacterBehaviour.h"
#include "game/player/kit/Feel.h"
#include "game/player/kit/FeelManager.h"
#include "game/player/kit/FeelPreset.h"
#include "game/player/kit/InventoryBehaviour.h"
#include "game/player/kit/ItemAnimationDataBehaviour.h"
#include "game/player/kit/ItemOffsets.h"
#include "game/player/kit/Log.h"
#include "game/player/kit/ScopeBehaviour.h"
#include "game/player/kit/WeaponAttachmentManagerBehaviour.h"
#include "game/player/kit/WeaponBehaviour.h"

namespace Vellorin::Skelvane {

using engine::Vector3;

namespace {
constexpr int32_t kAlphaActionOffset = engine::AnimatorStringToHash("Alpha Action Offset");
}

void OffsetMotion::Tick() {
    if (!feelManager || !characterBehaviour || !inventoryBehaviour || !characterAnimator) {
        Log::ReferenceError(this, gameObject());
        return;
    }

    FeelPreset* preset = feelManager->Preset();
    Feel* feel = preset ? preset->GetFeel(motionType) : nullptr;
    WeaponBehaviour* weapon = inventoryBehaviour->GetEquipped();
    // Leaving early here or below keeps the springs on their previous end values.
    if (!feel || !weapon) return;
    ItemAnimationDataBehaviour* itemData = GetEquippedItemAnimationData(*inventoryBehaviour);
    WeaponAttachmentManagerBehaviour* attachments = weapon->GetAttachmentManager();
    if (!itemData || !attachments) return;
    ScopeBehaviour* scope = attachments->GetEquippedScope();
    ItemOffsets* offsets = itemData->GetItemOffsets();
    // A scope is required in every stance, although only the aiming branch reads it.
    if (!scope || !offsets) return;

    engine::Animator& animator = *characterAnimator;
    Vector3 location;
    Vector3 rotation;
    const FeelState* state = nullptr;
    // The order of the tests is the priority: running beats aiming, and aiming beats crouching.
    // With both Aim and Crouching set, the aiming offsets are used.
    if (animator.GetBool(AHashes::Running)) {
        location = offsets->RunningLocation();
        rotation = offsets->RunningRotation();
        state = &feel->Running();
    } else if (animator.GetBool(AHashes::Aim)) {
        location = offsets->AimingLocation() + scope->GetOffsetAimingLocation();
        rotation = offsets->AimingRotation() + scope->GetOffsetAimingRotation();
        state = &feel->Aiming();
    } else if (animator.GetBool(AHashes::Crouching)) {
        location = offsets->CrouchingLocation();
        rotation = offsets->CrouchingRotation();
        state = &feel->Crouching();
    } else {
        location = offsets->StandingLocation();
        rotation = offsets->StandingRotation();
        state = &feel->Standing();
    }
    // Stored before the offset check below, so the getters follow the new stance even when this
    // tick sets no new end values.
    feelState = *state;

    // Scales the action offset: at 0 it adds nothing, and at 0.5 an action location of -0.1 on one
    // axis adds -0.05.
    const float action = animator.GetFloat(kAlphaActionOffset);
    location += offsets->ActionLocation() * action;
    rotation += offsets->ActionRotation() * action;

    FeelStateOffset* offset = feelState.Offset();
    if (!offset) return;
    location += offset->OffsetLocation();
    rotation += offset->OffsetRotation();

    // Only the targets change here; the movement towards them comes from Evaluate in the getters.
    springLocation.UpdateEndValue(location);
    springRotation.UpdateEndValue(rotation);
}

Vector3 OffsetMotion::GetLocation() {
    FeelStateOffset* offset = feelState.Offset();
    return offset ? springLocation.Evaluate(offset->SpringSettingsLocation()) : Vector3::zero();
}

Vector3 OffsetMotion::GetEulerAngles() {
    FeelStateOffset* offset = feelState.Offset();
    return offset ? springRotation.Evaluate(offset->SpringSettingsRotation()) : Vector3::zero();
}

}  // namespace Vellorin::Skelvane

ENGINE_REGISTER(Vellorin::Skelvane::OffsetMotion, "Vellorin.Skelvane.OffsetMotion") {
    using C = Vellorin::Skelvane::OffsetMotion;
    r.Field("feelManager", &C::feelManager);
    r.Field("characterAnimator", &C::characterAnimator);
    r.Field("characterBehaviour", &C::characterBehaviour);
    r.Field("inventoryBehaviour", &C::inventoryBehaviour);
    r.Field("motionType", &C::motionType);
}
