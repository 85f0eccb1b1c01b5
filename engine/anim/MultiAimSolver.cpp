/*
 * Turns a chain of bones so that a ray fixed to its last bone points at a target. SolveMultiAim
 * rewrites the local rotations in place, working from parent to child and rebuilding the world
 * transforms before each bone it turns. AimRay computes the same ray without changing the chain,
 * so a caller can measure the result. Both use the parent pose passed in and ignore bones past the
 * fixed limit.
 */
#include "engine/anim/MultiAimSolver.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

// Sizes the stack arrays, so solving needs no heap; in a longer chain the 32nd bone carries the
// ray.
constexpr size_t kMaxBones = 32;

struct World {
    Vector3 position;
    Quaternion rotation;
};

// World transforms of every bone; out[i] belongs to chain[i].
void ComputeWorld(Vector3 parentPosition, Quaternion parentRotation, std::span<const AimBone> chain,
                  World* out) {
    Vector3 p = parentPosition;
    Quaternion r = parentRotation;
    for (size_t i = 0; i < chain.size(); ++i) {
        // The offset lies in the parent's frame, so it must be added before r takes in this bone's
        // rotation.
        p = p + r * chain[i].localPosition;
        r = (r * chain[i].localRotation).normalized();
        out[i] = World{p, r};
    }
}

}  // namespace

void AimRay(Vector3 parentPosition, Quaternion parentRotation, std::span<const AimBone> chain,
            const MultiAimSettings& settings, Vector3& origin, Vector3& direction) {
    World world[kMaxBones];
    const size_t n = std::min(chain.size(), kMaxBones);
    if (n == 0) {
        origin = parentPosition;
        direction = parentRotation * settings.aimAxis;
        return;
    }
    ComputeWorld(parentPosition, parentRotation, chain.first(n), world);
    origin = world[n - 1].position + world[n - 1].rotation * settings.aimOrigin;
    direction = (world[n - 1].rotation * settings.aimAxis).normalized();
}

void SolveMultiAim(Vector3 parentPosition, Quaternion parentRotation, std::span<AimBone> chain,
                   Vector3 target, const MultiAimSettings& settings) {
    const size_t n = std::min(chain.size(), kMaxBones);
    const float weight = std::clamp(settings.weight, 0.0f, 1.0f);
    if (n == 0 || weight <= 0.0f) return;
    Quaternion original[kMaxBones];
    for (size_t i = 0; i < n; ++i)
        original[i] = chain[i].localRotation;
    World world[kMaxBones];
    std::span<AimBone> bones = chain.first(n);

    // Turning a bone also moves the ray's origin, so further passes reduce the error left by the
    // previous one.
    for (int pass = 0; pass < std::max(1, settings.iterations); ++pass) {
        for (size_t i = 0; i < n; ++i) {
            float remaining = 0.0f;
            for (size_t j = i; j < n; ++j)
                remaining += std::max(0.0f, bones[j].weight);
            // Share of the error still left, not of the total: weights 1, 1, 1 give 1/3, 1/2, 1,
            // so each bone corrects a third.
            const float share = remaining > 0.0f ? std::max(0.0f, bones[i].weight) / remaining : 0.0f;
            if (share <= 0.0f) continue;
            ComputeWorld(parentPosition, parentRotation, bones, world);
            Vector3 origin, direction;
            origin = world[n - 1].position + world[n - 1].rotation * settings.aimOrigin;
            direction = (world[n - 1].rotation * settings.aimAxis).normalized();
            const Vector3 wanted = target - origin;
            if (wanted.sqrMagnitude() < 1e-10f || direction.sqrMagnitude() < 1e-10f) return;
            Quaternion turn = Quaternion::FromToRotation(direction, wanted);
            turn = Quaternion::SlerpUnclamped(Quaternion::identity(), turn, share);
            // The cap holds per pass, so several passes can add up to more.
            turn = Quaternion::RotateTowards(Quaternion::identity(), turn, settings.maxDegreesPerBone);
            const Quaternion parentWorld = i == 0 ? parentRotation : world[i - 1].rotation;
            const Quaternion newWorld = turn * world[i].rotation;
            // Bone i - 1 has not changed since ComputeWorld, so its world rotation still converts
            // the result to local space.
            bones[i].localRotation = (Quaternion::Inverse(parentWorld) * newWorld).normalized();
        }
    }
    if (weight < 1.0f) {
        for (size_t i = 0; i < n; ++i) {
            bones[i].localRotation = Quaternion::Slerp(original[i], bones[i].localRotation, weight);
        }
    }
}

}  // namespace engine
