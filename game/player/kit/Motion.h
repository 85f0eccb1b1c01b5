#pragma once
// One procedural motion of the first-person view. Every frame its applier ticks it (which sets the targets
// of its springs) and then reads its location and Euler offsets, each of which advances one spring.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace Vellorin::Skelvane {

class InventoryBehaviour;
class ItemAnimationDataBehaviour;
class MotionApplier;

class Motion : public engine::Behaviour {
    ENGINE_CLASS(Motion, engine::Behaviour)

  public:
    // Weight of this motion in its applier's sum; set in the content.
    float alpha = 1.0f;
    // The applier this motion feeds; when not set, the one on the same object.
    engine::Ref<MotionApplier> motionApplier;

    float Alpha() const { return alpha; }

    virtual void Tick() = 0;
    virtual engine::Vector3 GetLocation() = 0;
    virtual engine::Vector3 GetEulerAngles() = 0;

  protected:
    // Subscribes to the applier.
    void Awake() override;

    // The feel data on the equipped weapon's object; null without a weapon or data.
    static ItemAnimationDataBehaviour* GetEquippedItemAnimationData(InventoryBehaviour& inventory);
};

}  // namespace Vellorin::Skelvane
