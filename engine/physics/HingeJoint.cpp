/*
 * Stores a hinge's angle limits and passes them on whenever Joint::Refresh builds the joint.
 */
#include "engine/physics/HingeJoint.h"

namespace engine {

ENGINE_REGISTER(HingeJoint, "HingeJoint") {
    r.Field("useLimits", &HingeJoint::useLimits_);
    r.Field("minAngle", &HingeJoint::minAngle_);
    r.Field("maxAngle", &HingeJoint::maxAngle_);
}

void HingeJoint::SetLimits(bool useLimits, float minAngle, float maxAngle) {
    useLimits_ = useLimits;
    minAngle_ = minAngle;
    maxAngle_ = maxAngle;
    // An existing joint keeps its old limits until the next Refresh replaces it.
    Rebuild();
}

void HingeJoint::Describe(JointDesc& desc) const {
    desc.type = JointType::Hinge;
    desc.useLimits = useLimits_;
    desc.minAngle = minAngle_;
    desc.maxAngle = maxAngle_;
}

}  // namespace engine
