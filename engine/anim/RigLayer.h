#pragma once
// An aiming rig on top of an animator: after the animator writes its pose, a chain of bones (a spine, an
// arm holding a rifle) is turned so the tip's aim axis points at the aim target, each bone taking its
// weight's share of the turn (see MultiAimSolver). The animation keeps playing underneath; `weight` fades
// the aim in and out (a shooter sets it to 1 while aiming and 0 otherwise). A disabled rig, or one without
// a target, leaves the animated pose as it is.
//
// Content: {"type": "RigLayer", "weight": 1, "aimTarget": {"ref": "aimPoint"},
//           "chain": [{"bone": {"ref": "spine1"}, "weight": 1}, {"bone": {"ref": "spine2"}, "weight": 2}],
//           "aimAxis": [0, 0, 1], "aimOffset": [0, 0, 0.4]}
// The chain is given root first, each bone the child of the one before, all below the animator's object.
// The animator is `animator`, or else the nearest one on this object or above it. Problems with the chain
// are logged once and the rig then does nothing.

#include <vector>

#include "engine/anim/AimRigLayer.h"
#include "engine/core/Behaviour.h"

namespace engine {

class Animator;

struct RigBone {
    ENGINE_RECORD(RigBone)
    Ref<Transform> bone;
    float weight = 1.0f;
};

class RigLayer : public Behaviour {
    ENGINE_CLASS(RigLayer, Behaviour)

  public:
    float weight = 1.0f;
    Ref<Transform> aimTarget;
    std::vector<RigBone> chain;
    Vector3 aimAxis = Vector3::forward();  // in the tip bone's space
    Vector3 aimOffset = Vector3::zero();   // the aim origin in the tip bone's space (a muzzle)
    float maxDegreesPerBone = 180.0f;
    int iterations = 4;
    Ref<Animator> animator;

  protected:
    void OnEnable() override;

  private:
    friend class Animator;
    // Called by the animator after it wrote its pose.
    void Apply(Animator& animator);
    bool Bind(Animator& animator);

    AimRigLayer solver_;
    std::vector<int> channels_;
    std::vector<Ref<Transform>> bones_;
    uint32_t boundVersion_ = 0;
    bool bound_ = false;
    bool broken_ = false;
};

}  // namespace engine
