#pragma once
// Aims a chain of bones at a target: each bone takes a share of the turn that points the tip's aim
// axis at the target, so a spine bends gradually instead of twisting at one joint. Bones are given
// root first, each the child of the one before, as local positions and rotations (unit scale), with
// the world position and rotation of the root's parent. Each bone turns by its weight's share of what
// is left (weights 1, 1, 2 turn 25%, 25%, 50%; weight 0 keeps a bone still), a few passes correct the
// aim for the offset of the aim origin, and the settings' weight blends the result with the input pose.

#include <span>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

struct AimBone {
    Vector3 localPosition = Vector3::zero();
    Quaternion localRotation = Quaternion::identity();
    float weight = 1.0f;
};

struct MultiAimSettings {
    Vector3 aimAxis = Vector3::forward();  // in the tip bone's space
    Vector3 aimOrigin = Vector3::zero();   // in the tip bone's space, e.g. a muzzle offset
    float weight = 1.0f;                   // 0 leaves the pose alone, 1 aims fully
    int iterations = 4;
    float maxDegreesPerBone = 180.0f;
};

void SolveMultiAim(Vector3 parentPosition, Quaternion parentRotation, std::span<AimBone> chain,
                   Vector3 target, const MultiAimSettings& settings);

// The tip's aim ray in world space for a chain as given (used by the solver and its tests).
void AimRay(Vector3 parentPosition, Quaternion parentRotation, std::span<const AimBone> chain,
            const MultiAimSettings& settings, Vector3& origin, Vector3& direction);

}  // namespace engine
