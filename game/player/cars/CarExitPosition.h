#pragma once
// A spot beside a car where the player may step out: free while no collider of `checkLayers` overlaps an
// upright capsule standing on it (from the spot up to `spaceCapsuleHeight`, radius `spaceCapsuleRadius`).

#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

class CarExitPosition : public engine::Behaviour {
    ENGINE_CLASS(CarExitPosition, engine::Behaviour)

  public:
    // Content.
    engine::Ref<engine::Transform> exitPosition;  // its own transform when left empty
    float spaceCapsuleHeight = 1.8f;
    float spaceCapsuleRadius = 0.4f;
    engine::LayerMask checkLayers = engine::LayerMask::Everything();

    // What the last UpdatePositionIsFree found.
    bool GetPositionIsFree() const { return _positionIsFree; }
    engine::Vector3 GetExitPosition();

    // Tests the spot now without storing the answer.
    bool IsFreeNow();
    // Tests the spot now and stores the answer.
    void UpdatePositionIsFree() { _positionIsFree = IsFreeNow(); }

  private:
    engine::Transform* Spot();

    bool _positionIsFree = false;
};
