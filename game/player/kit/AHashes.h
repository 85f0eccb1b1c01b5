/*
 * Holds integer keys for animator parameters, so code can address a parameter without hashing its
 * string at run time. The class is only a scope for constants and keeps no state. The strings are
 * what must match the animator: a misspelt one still compiles and simply yields the key of some
 * other name.
 */
#pragma once
// Identifiers of the arms' animator parameters shared by the kit components. Each is the animator's
// string-to-identifier hash of the parameter's name, fixed at compile time.

#include <cstdint>

#include "engine/anim/AnimatorHash.h"

namespace Vellorin::Skelvane {

class AHashes {
  public:
    static constexpr int32_t Leaning = engine::AnimatorStringToHash("Leaning");
    // Separate from AimingAlpha below, which hashes "Aiming"; swapping the two would address a
    // different parameter.
    static constexpr int32_t Aim = engine::AnimatorStringToHash("Aim");
    static constexpr int32_t Crouching = engine::AnimatorStringToHash("Crouching");
    static constexpr int32_t LeaningInput = engine::AnimatorStringToHash("Leaning Input");
    static constexpr int32_t Reloading = engine::AnimatorStringToHash("Reloading");
    // The constant is shorter than its string. BoltBehaviour plays a weapon state with the same
    // spelling, but passes the text and not this hash.
    static constexpr int32_t Bolt = engine::AnimatorStringToHash("Bolt Action");
    static constexpr int32_t Running = engine::AnimatorStringToHash("Running");
    static constexpr int32_t Lowered = engine::AnimatorStringToHash("Lowered");
    // The spaces belong to the parameter's name, so the string cannot be derived from the
    // constant's spelling.
    static constexpr int32_t AlphaIKHandLeft = engine::AnimatorStringToHash("Alpha IK Hand Left");
    static constexpr int32_t AlphaIKHandRight = engine::AnimatorStringToHash("Alpha IK Hand Right");
    static constexpr int32_t AimingAlpha = engine::AnimatorStringToHash("Aiming");
    static constexpr int32_t Movement = engine::AnimatorStringToHash("Movement");
    static constexpr int32_t LeaningForward = engine::AnimatorStringToHash("Leaning Forward");
    static constexpr int32_t AimingSpeedMultiplier = engine::AnimatorStringToHash("Aiming Speed Multiplier");
    static constexpr int32_t Turning = engine::AnimatorStringToHash("Turning");
    static constexpr int32_t Horizontal = engine::AnimatorStringToHash("Horizontal");
    static constexpr int32_t Vertical = engine::AnimatorStringToHash("Vertical");
    static constexpr int32_t PlayRateLocomotionForward =
        engine::AnimatorStringToHash("Play Rate Locomotion Forward");
    static constexpr int32_t PlayRateLocomotionSideways =
        engine::AnimatorStringToHash("Play Rate Locomotion Sideways");
    static constexpr int32_t PlayRateLocomotionBackwards =
        engine::AnimatorStringToHash("Play Rate Locomotion Backwards");
};

}  // namespace Vellorin::Skelvane
