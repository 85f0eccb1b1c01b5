#pragma once
// A joint with a motion per axis of its frame (x = `axis`, y = `secondaryAxis`): each linear and angular
// axis is locked, limited or free. All locked (the default) holds like a fixed joint.

#include "engine/physics/Joint.h"

namespace engine {

class ConfigurableJoint : public Joint {
    ENGINE_CLASS(ConfigurableJoint, Joint)

  public:
    Vector3 secondaryAxis = {0.0f, 1.0f, 0.0f};
    JointMotion xMotion = JointMotion::Locked;
    JointMotion yMotion = JointMotion::Locked;
    JointMotion zMotion = JointMotion::Locked;
    JointMotion angularXMotion = JointMotion::Locked;
    JointMotion angularYMotion = JointMotion::Locked;
    JointMotion angularZMotion = JointMotion::Locked;
    float linearLimit = 0.0f;       // metres from the anchor on each limited linear axis
    float lowAngularXLimit = 0.0f;  // degrees
    float highAngularXLimit = 0.0f;
    float angularYLimit = 0.0f;  // degrees, symmetric
    float angularZLimit = 0.0f;

    // Makes the joint again with the fields above, after changing them at run time.
    void ApplySettings() { Rebuild(); }

  protected:
    void Describe(JointDesc& desc) const override;
};

}  // namespace engine
