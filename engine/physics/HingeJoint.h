#pragma once
// Lets the body turn about `axis` through `anchor` only (doors, lids), optionally between minAngle and
// maxAngle degrees from where it was when the joint was made.

#include "engine/physics/Joint.h"

namespace engine {

class HingeJoint : public Joint {
    ENGINE_CLASS(HingeJoint, Joint)

  public:
    bool useLimits() const { return useLimits_; }
    float minAngle() const { return minAngle_; }
    float maxAngle() const { return maxAngle_; }
    void SetLimits(bool useLimits, float minAngle, float maxAngle);

  protected:
    void Describe(JointDesc& desc) const override;

  private:
    bool useLimits_ = false;
    float minAngle_ = 0.0f;
    float maxAngle_ = 0.0f;
};

}  // namespace engine
