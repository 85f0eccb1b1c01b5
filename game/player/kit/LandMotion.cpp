/*
 * Plays the landing curves of the current feel state through two springs, timed from the last
 * touchdown. Tick notes the moment of landing, samples the curves at the time passed since then
 * and sets the spring targets. The getters evaluate the springs with the settings of the curve set
 * Tick stored, and give zero while there is none.
 */
#include "game/player/kit/LandMotion.h"

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "game/player/kit/AnimationCurveUtilities.h"
#include "game/player/kit/Feel.h"
#include "game/player/kit/FeelManager.h"
#include "game/player/kit/FeelPreset.h"
#include "game/player/kit/Log.h"
#include "game/player/kit/MovementBehaviour.h"

namespace Vellorin::Skelvane {

using engine::Vector3;

void LandMotion::Tick() {
    FeelPreset* preset = feelManager ? feelManager->Preset() : nullptr;
    Feel* feel = preset ? preset->GetFeel(motionType) : nullptr;
    if (!movementBehaviour || !feel) {
        Log::ReferenceError(this, gameObject());
        return;
    }
    const float now = static_cast<float>(engine::Time::time());
    // Only the tick where the ground state flips from airborne to grounded restarts the clock, so
    // standing still doesn't replay the landing. A touchdown at 12.0 s makes a tick at 12.3 s
    // sample the curves at 0.3.
    if (movementBehaviour->IsGrounded() && !movementBehaviour->WasGrounded()) landingTime = now;

    ACurves* played = feel->GetState(characterAnimator.get()).LandingCurves();
    // Kept for the getters, which need the spring settings of the same set that gave the targets.
    playedCurves = played;
    const float t = now - landingTime;
    springLocation.UpdateEndValue(
        played ? AnimationCurveUtilities::EvaluateCurves(played->LocationCurves(), t) : Vector3::zero());
    springRotation.UpdateEndValue(
        played ? AnimationCurveUtilities::EvaluateCurves(played->RotationCurves(), t) : Vector3::zero());
}

Vector3 LandMotion::GetLocation() {
    ACurves* curves = playedCurves.get();
    return curves ? springLocation.Evaluate(curves->LocationSpring()) : Vector3::zero();
}

Vector3 LandMotion::GetEulerAngles() {
    ACurves* curves = playedCurves.get();
    return curves ? springRotation.Evaluate(curves->RotationSpring()) : Vector3::zero();
}

}  // namespace Vellorin::Skelvane

ENGINE_REGISTER(Vellorin::Skelvane::LandMotion, "Vellorin.Skelvane.LandMotion") {
    using C = Vellorin::Skelvane::LandMotion;
    r.Field("feelManager", &C::feelManager);
    r.Field("movementBehaviour", &C::movementBehaviour);
    r.Field("characterAnimator", &C::characterAnimator);
    r.Field("motionType", &C::motionType);
}
