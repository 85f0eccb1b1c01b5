#pragma once
// Keeps the first-person hands on the weapon's grips: after the animation has posed the arms each frame,
// solves a two-bone chain (upper arm, forearm, hand) per arm that pulls the hand toward a target on the
// weapon and bends the elbow in the plane the animation already uses, or toward a shared hint. How much
// each hand follows comes from the arms' animator floats "Alpha IK Hand Left" / "Alpha IK Hand Right",
// so an animation can let go of the weapon and take it again.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

namespace Vellorin::Skelvane {

class CharacterKinematics : public engine::Behaviour {
    ENGINE_CLASS(CharacterKinematics, engine::Behaviour)

  public:
    // Squared length below which a bend axis counts as degenerate.
    static constexpr float kSqrEpsilon = 1e-8f;

    engine::Ref<engine::Animator> characterAnimator;

    engine::Ref<engine::Transform> armLeftTarget;
    float armLeftWeightPosition = 1.0f;
    float armLeftWeightRotation = 1.0f;
    // Upper arm, forearm, hand.
    std::vector<engine::Ref<engine::Transform>> armLeftHierarchy;

    engine::Ref<engine::Transform> armRightTarget;
    float armRightWeightPosition = 1.0f;
    float armRightWeightRotation = 1.0f;
    std::vector<engine::Ref<engine::Transform>> armRightHierarchy;

    // Optional elbow hint shared by both arms, used while `weightHint` > 0.
    engine::Ref<engine::Transform> hint;
    float weightHint = 0.0f;

    // Keep the hand's offset from its target as found each frame.
    bool maintainTargetPositionOffset = false;
    bool maintainTargetRotationOffset = false;

    // The animator's alphas read this frame.
    float alphaLeft = 0.0f;
    float alphaRight = 0.0f;

    // Solves one arm toward `target` with position weight `weightPosition` and rotation weight
    // `weightRotation` (each clamped to [0, 1]).
    void ComputeOnce(engine::Transform& upper, engine::Transform& lower, engine::Transform& hand,
                     const engine::Transform& target, float weightPosition, float weightRotation) const;

  protected:
    void Update() override;
    void LateUpdate() override;

  private:
    // Solves the arm when its hierarchy and target are all there; false when something is missing.
    bool SolveArm(const std::vector<engine::Ref<engine::Transform>>& hierarchy,
                  const engine::Ref<engine::Transform>& target, float weightPosition,
                  float weightRotation) const;
};

}  // namespace Vellorin::Skelvane
