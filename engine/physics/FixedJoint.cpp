/*
 * Describes a joint by type alone; Joint::Refresh adds the rest.
 */
#include "engine/physics/FixedJoint.h"

namespace engine {

ENGINE_REGISTER(FixedJoint, "FixedJoint") {}

void FixedJoint::Describe(JointDesc& desc) const {
    desc.type = JointType::Fixed;
}

}  // namespace engine
