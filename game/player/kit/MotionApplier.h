#pragma once
// Sums the offsets of the motions subscribed to it, weighted by their alpha, and writes the sum to this
// transform's local position and Euler angles after every frame's updates.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/player/kit/ApplyMode.h"

namespace Vellorin::Skelvane {

class Motion;

class MotionApplier : public engine::Behaviour {
    ENGINE_CLASS(MotionApplier, engine::Behaviour)

  public:
    ApplyMode applyMode = ApplyMode::Override;

    // Motions stay subscribed for the applier's lifetime; a destroyed one is skipped.
    void Subscribe(Motion* motion);

    const std::vector<engine::Ref<Motion>>& GetMotions() const { return motions; }

  protected:
    void Awake() override;
    void LateUpdate() override;

  private:
    std::vector<engine::Ref<Motion>> motions;
    engine::Ref<engine::Transform> thisTransform;
};

}  // namespace Vellorin::Skelvane
