/*
 * Turns the time since the last jump into spring targets for a view offset and rotation. Tick
 * looks up the feel state for the motion type, picks its jumping or falling curves, samples them
 * and hands the results to two springs. The getters then evaluate those springs with the spring
 * settings of the curve set that Tick last stored, so Tick has to run before they return anything
 * but zero.
 */
#include "game/player/kit/JumpMotion.h"

#include <algorithm>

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

namespace {

// The largest key count among a curve set's curves, read as seconds of jumping before the fall.
float LongestKeyCount(const ACurves* curves) {
    // A null set gives 0, so a state without jumping curves goes straight to its falling curves.
    int keys = 0;
    if (curves) {
        for (const engine::AnimationCurve& c : curves->LocationCurves())
            keys = std::max(keys, c.length());
        for (const engine::AnimationCurve& c : curves->RotationCurves())
            keys = std::max(keys, c.length());
    }
    return static_cast<float>(keys);
}

}  // namespace

void JumpMotion::Tick() {
    FeelPreset* preset = feelManager ? feelManager->Preset() : nullptr;
    Feel* feel = preset ? preset->GetFeel(motionType) : nullptr;
    if (!movementBehaviour || !feel) {
        Log::ReferenceError(this, gameObject());
        return;
    }
    const FeelState& state = feel->GetState(characterAnimator.get());

    // On the ground only the targets go to zero. playedCurves stays set, so the getters keep
    // evaluating the springs with the last set's settings instead of cutting to zero.
    if (movementBehaviour->IsGrounded()) {
        springLocation.UpdateEndValue(Vector3::zero());
        springRotation.UpdateEndValue(Vector3::zero());
        return;
    }

    float t = static_cast<float>(engine::Time::time()) - movementBehaviour->GetLastJumpTime();
    ACurves* played = state.FallingCurves();
    // The falling curves start at their own time zero once the jump's share is used up. With a
    // longest key count of 3, t = 2.5 samples the jumping curves at 2.5, and t = 3.25 samples the
    // falling curves at 0.25.
    if (movementBehaviour->IsJumping()) {
        const float jumpLength = LongestKeyCount(state.JumpingCurves());
        if (t >= jumpLength)
            t -= jumpLength;
        else
            played = state.JumpingCurves();
    }

    playedCurves = played;
    // A stance without these curves holds the view still rather than keeping a stale pose.
    springLocation.UpdateEndValue(
        played ? AnimationCurveUtilities::EvaluateCurves(played->LocationCurves(), t) : Vector3::zero());
    springRotation.UpdateEndValue(
        played ? AnimationCurveUtilities::EvaluateCurves(played->RotationCurves(), t) : Vector3::zero());
}

// Gives zero without touching the spring when the last sampled state had no curves.
Vector3 JumpMotion::GetLocation() {
    ACurves* curves = playedCurves.get();
    return curves ? springLocation.Evaluate(curves->LocationSpring()) : Vector3::zero();
}

Vector3 JumpMotion::GetEulerAngles() {
    ACurves* curves = playedCurves.get();
    return curves ? springRotation.Evaluate(curves->RotationSpring()) : Vector3::zero();
}

}  // namespace Vellorin::Skelvane

ENGINE_REGISTER(Vellorin::Skelvane::JumpMotion, "Vellorin.Skelvane.JumpMotion") {
    using C = Vellorin::Skelvane::JumpMotion;
    r.Field("feelManager", &C::feelManager);
    r.Field("movementBehaviour", &C::movementBehaviour);
    r.Field("characterAnimator", &C::characterAnimator);
    r.Field("motionType", &C::motionType);
}
