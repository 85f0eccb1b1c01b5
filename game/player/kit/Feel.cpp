/*
 * Chooses the stance from three animator flags, tested in a fixed order where the first one set
 * wins. A player who aims while crouched therefore gets the aiming state.
 */
#include "game/player/kit/Feel.h"

#include "engine/anim/Animator.h"
#include "game/player/kit/AHashes.h"

namespace Vellorin::Skelvane {

// Returns a reference into this object, not a copy, so it must not outlive the Feel.
const FeelState& Feel::GetState(const engine::Animator* characterAnimator) const {
    if (!characterAnimator) return standing;
    if (characterAnimator->GetBool(AHashes::Running)) return running;
    if (characterAnimator->GetBool(AHashes::Aim)) return aiming;
    if (characterAnimator->GetBool(AHashes::Crouching)) return crouching;
    return standing;
}

}  // namespace Vellorin::Skelvane

ENGINE_REGISTER(Vellorin::Skelvane::Feel, "Vellorin.Skelvane.Feel") {
    using C = Vellorin::Skelvane::Feel;
    r.Field("standing", &C::standing);
    r.Field("crouching", &C::crouching);
    r.Field("aiming", &C::aiming);
    r.Field("running", &C::running);
}
