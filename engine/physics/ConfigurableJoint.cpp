/*
 * Hands the per-axis motions and limits to the description from which Joint::Refresh makes the
 * joint. The fields are plain public data, so writing one does not touch a joint that already
 * exists; ApplySettings marks it for rebuilding and the next Refresh reads them again.
 */
#include "engine/physics/ConfigurableJoint.h"

namespace engine {

ENGINE_REGISTER(ConfigurableJoint, "ConfigurableJoint") {
    r.Field("secondaryAxis", &ConfigurableJoint::secondaryAxis);
    r.Field("xMotion", &ConfigurableJoint::xMotion);
    r.Field("yMotion", &ConfigurableJoint::yMotion);
    r.Field("zMotion", &ConfigurableJoint::zMotion);
    r.Field("angularXMotion", &ConfigurableJoint::angularXMotion);
    r.Field("angularYMotion", &ConfigurableJoint::angularYMotion);
    r.Field("angularZMotion", &ConfigurableJoint::angularZMotion);
    r.Field("linearLimit", &ConfigurableJoint::linearLimit);
    r.Field("lowAngularXLimit", &ConfigurableJoint::lowAngularXLimit);
    r.Field("highAngularXLimit", &ConfigurableJoint::highAngularXLimit);
    r.Field("angularYLimit", &ConfigurableJoint::angularYLimit);
    r.Field("angularZLimit", &ConfigurableJoint::angularZLimit);
}

// Fills in only what this type adds; Refresh sets the bodies, anchor and axis afterwards. Limits
// are copied whatever the motions are, including for locked and free axes.
void ConfigurableJoint::Describe(JointDesc& desc) const {
    desc.type = JointType::Configurable;
    desc.secondaryAxis = secondaryAxis;
    desc.xMotion = xMotion;
    desc.yMotion = yMotion;
    desc.zMotion = zMotion;
    desc.angularXMotion = angularXMotion;
    desc.angularYMotion = angularYMotion;
    desc.angularZMotion = angularZMotion;
    desc.linearLimit = linearLimit;
    desc.lowAngularXLimit = lowAngularXLimit;
    desc.highAngularXLimit = highAngularXLimit;
    desc.angularYLimit = angularYLimit;
    desc.angularZLimit = angularZLimit;
}

}  // namespace engine
