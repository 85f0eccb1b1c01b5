/*
 * Bends and swings each arm so that its hand reaches a target, working on top of the pose the
 * animator has just written. Update reads the two alphas, and LateUpdate multiplies them into the
 * per-arm weights and runs the solver for the left and then the right arm. The solver sets the
 * elbow angle from the triangle of arm lengths, turns the upper arm toward the goal, optionally
 * rolls the elbow toward the hint and finally sets the hand's rotation. The steps depend on that
 * order, since turning a joint moves those below it.
 */
#include "game/player/kit/CharacterKinematics.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "game/player/kit/AHashes.h"
#include "game/player/kit/Log.h"

namespace Vellorin::Skelvane {

using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

ENGINE_REGISTER(CharacterKinematics, "Vellorin.Skelvane.CharacterKinematics") {
    r.Field("characterAnimator", &CharacterKinematics::characterAnimator);
    r.Field("armLeftTarget", &CharacterKinematics::armLeftTarget);
    r.Field("armLeftWeightPosition", &CharacterKinematics::armLeftWeightPosition);
    r.Field("armLeftWeightRotation", &CharacterKinematics::armLeftWeightRotation);
    r.Field("armLeftHierarchy", &CharacterKinematics::armLeftHierarchy);
    r.Field("armRightTarget", &CharacterKinematics::armRightTarget);
    r.Field("armRightWeightPosition", &CharacterKinematics::armRightWeightPosition);
    r.Field("armRightWeightRotation", &CharacterKinematics::armRightWeightRotation);
    r.Field("armRightHierarchy", &CharacterKinematics::armRightHierarchy);
    r.Field("hint", &CharacterKinematics::hint);
    r.Field("weightHint", &CharacterKinematics::weightHint);
    r.Field("maintainTargetPositionOffset", &CharacterKinematics::maintainTargetPositionOffset);
    r.Field("maintainTargetRotationOffset", &CharacterKinematics::maintainTargetRotationOffset);
    r.Field("alphaLeft", &CharacterKinematics::alphaLeft);
    r.Field("alphaRight", &CharacterKinematics::alphaRight);
}

namespace {

// The angle opposite side x of a triangle with the other sides p and q, in radians. A side of zero
// length has no angle to speak of; it reads 0 so the solve leaves the chain alone instead of writing NaN.
float TriangleAngle(float x, float p, float q) {
    const float denominator = p * q;
    if (!(denominator > 0.0f)) return 0.0f;
    // Law of cosines. With p = q = 1 and x = 1 the cosine is 0.5, giving 60 degrees. With x = 3 it
    // would be -3.5, which the clamp turns into -1, so a target out of reach gives 180 degrees, a
    // straight arm, instead of NaN.
    return std::acos(std::clamp((p * p + q * q - x * x) / denominator / 2.0f, -1.0f, 1.0f));
}

}  // namespace

void CharacterKinematics::Update() {
    if (!characterAnimator) return;
    alphaLeft = characterAnimator->GetFloat(AHashes::AlphaIKHandLeft);
    alphaRight = characterAnimator->GetFloat(AHashes::AlphaIKHandRight);
}

// Runs after the animator has posed the arms; solving earlier would let the animation overwrite
// the result.
void CharacterKinematics::LateUpdate() {
    if (!characterAnimator) {
        Log::ReferenceError(this, gameObject());
        return;
    }
    const bool left = SolveArm(armLeftHierarchy, armLeftTarget, armLeftWeightPosition * alphaLeft,
                               armLeftWeightRotation * alphaLeft);
    const bool right = SolveArm(armRightHierarchy, armRightTarget, armRightWeightPosition * alphaRight,
                                armRightWeightRotation * alphaRight);
    // Both arms are solved before this check, so an incomplete arm is reported without stopping
    // the other one.
    if (!left || !right) Log::ReferenceError(this, gameObject());
}

bool CharacterKinematics::SolveArm(const std::vector<engine::Ref<Transform>>& hierarchy,
                                   const engine::Ref<Transform>& target, float weightPosition,
                                   float weightRotation) const {
    if (hierarchy.size() < 3 || !hierarchy[0] || !hierarchy[1] || !hierarchy[2] || !target) return false;
    ComputeOnce(*hierarchy[0], *hierarchy[1], *hierarchy[2], *target, weightPosition, weightRotation);
    return true;
}

void CharacterKinematics::ComputeOnce(Transform& upper, Transform& lower, Transform& hand,
                                      const Transform& target, float weightPosition,
                                      float weightRotation) const {
    const Vector3 positionOffset =
        maintainTargetPositionOffset ? hand.position() - target.position() : Vector3::zero();
    const Quaternion rotationOffset = maintainTargetRotationOffset
                                          ? Quaternion::Inverse(target.rotation()) * hand.rotation()
                                          : Quaternion::identity();

    const Vector3 a = upper.position();
    const Vector3 b = lower.position();
    Vector3 c = hand.position();

    // At position weight 0 the goal is the hand's own position. Both triangle angles then match
    // and the elbow and shoulder steps change nothing, though an active hint can still roll the
    // elbow.
    const Vector3 t =
        Vector3::LerpUnclamped(c, target.position() + positionOffset, engine::Mathf::Clamp01(weightPosition));
    // Taken before any joint turns, because the later steps carry the hand along and change its
    // rotation. At weight 0 this keeps the animated world rotation.
    const Quaternion r =
        Quaternion::Lerp(hand.rotation(), target.rotation() * rotationOffset, weightRotation);

    const bool useHint = hint && weightHint > 0.0f;

    Vector3 ab = b - a;
    Vector3 bc = c - b;
    Vector3 ac = c - a;
    const Vector3 at = t - a;

    const float abLength = ab.magnitude();
    const float bcLength = bc.magnitude();
    const float acLength = ac.magnitude();
    const float atLength = at.magnitude();

    const float currentAngle = TriangleAngle(acLength, abLength, bcLength);
    const float wantedAngle = TriangleAngle(atLength, abLength, bcLength);

    // The elbow turns about the axis of the plane the arm already bends in; a straight arm has none, so
    // the hint's plane, then the target's, then the world's up serve instead.
    Vector3 axis = Vector3::Cross(ab, bc);
    if (axis.sqrMagnitude() < kSqrEpsilon && useHint) axis = Vector3::Cross(hint->position() - a, bc);
    if (axis.sqrMagnitude() < kSqrEpsilon) axis = Vector3::Cross(at, bc);
    if (axis.sqrMagnitude() < kSqrEpsilon) axis = Vector3::up();
    axis = axis.normalized();

    // A quaternion holds half the turn. Going from a current elbow angle of 90 degrees to a wanted
    // 60 gives half = 15, a 30 degree turn about the axis that folds the forearm further in; a
    // negative value opens the elbow.
    const float half = 0.5f * (currentAngle - wantedAngle);
    const float sinHalf = std::sin(half);
    const Quaternion elbow{axis.x * sinHalf, axis.y * sinHalf, axis.z * sinHalf, std::cos(half)};
    lower.SetRotation(elbow * lower.rotation());

    // The elbow turn has moved the hand, so its position is read again. The shoulder-to-hand
    // distance now fits the goal, and swinging the upper arm only has to correct the direction.
    c = hand.position();
    ac = c - a;
    upper.SetRotation(Quaternion::FromToRotation(ac, at) * upper.rotation());

    if (useHint && ac.sqrMagnitude() > 0.0f) {
        ab = lower.position() - a;
        c = hand.position();
        ac = c - a;
        // Removing the part along the shoulder-to-hand line leaves the elbow and hint directions
        // square to it. Turning one onto the other rolls the arm about that line, so the hand
        // stays where it was put.
        const Vector3 n = ac.normalized();
        const Vector3 abProj = ab - n * Vector3::Dot(ab, n);
        const Vector3 toHint = hint->position() - a;
        const Vector3 ahProj = toHint - n * Vector3::Dot(toHint, n);

        const float maxReach = abLength + bcLength;
        // The elbow must stand off the line by more than about 3% of the arm's reach (the square
        // root of 0.001). On a straighter arm its direction is too unstable to roll by.
        if (abProj.sqrMagnitude() > maxReach * maxReach * 0.001f && ahProj.sqrMagnitude() > 0.0f) {
            Quaternion h = Quaternion::FromToRotation(abProj, ahProj);
            // Scaling x, y and z but not w, then normalizing, gives a partial turn. It is not
            // linear: weight 0.5 on a 90 degree roll yields about 53 degrees, while weight 1 keeps
            // the full roll.
            h.x *= weightHint;
            h.y *= weightHint;
            h.z *= weightHint;
            const float length = std::sqrt(Quaternion::Dot(h, h));
            h = length < engine::Mathf::Epsilon
                    ? Quaternion::identity()
                    : Quaternion{h.x / length, h.y / length, h.z / length, h.w / length};
            upper.SetRotation(h * upper.rotation());
        }
    }

    // Set last, so the hand does not inherit the turns of the arm above it.
    hand.SetRotation(r);
}

}  // namespace Vellorin::Skelvane
