#pragma once
// A rig layer on top of an animator's pose: after the animator samples, it aims a chain of bones (by
// path) at a target through SolveMultiAim and writes their rotations back into the pose, so the
// animation keeps playing underneath and the layer weight fades the aim in and out.

#include <string>
#include <vector>

#include "engine/anim/AnimatorRuntime.h"
#include "engine/anim/MultiAimSolver.h"

namespace engine {

class AimRigLayer {
  public:
    struct Bone {
        std::string path;
        float weight = 1.0f;
    };

    // Registers the bones as channels of the runtime (so they are in its pose even when no clip moves
    // them). Call again after the runtime's controller changes.
    void Bind(AnimatorRuntime& runtime, std::vector<Bone> bones);

    float weight = 1.0f;
    Vector3 target = Vector3::zero();
    MultiAimSettings settings;

    // parentPosition / parentRotation: world transform of the first bone's parent this frame.
    void Apply(AnimatorRuntime& runtime, Vector3 parentPosition, Quaternion parentRotation);

  private:
    std::vector<Bone> bones_;
    std::vector<int> channels_;
    std::vector<AimBone> scratch_;
};

}  // namespace engine
