#pragma once
// Holds two bodies (or a body and the world) rigidly together as they were when the joint was made.

#include "engine/physics/Joint.h"

namespace engine {

class FixedJoint : public Joint {
    ENGINE_CLASS(FixedJoint, Joint)

  protected:
    void Describe(JointDesc& desc) const override;
};

}  // namespace engine
