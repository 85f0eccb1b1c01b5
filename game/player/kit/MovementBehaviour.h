#pragma once
// The abstract movement of the kit's first-person character. Other kit components (the character, the
// motions, crouch input, footsteps) see the movement only through this base; `Movement` is its one
// concrete class.

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace Vellorin::Skelvane {

class MovementBehaviour : public engine::Behaviour {
    ENGINE_CLASS(MovementBehaviour, engine::Behaviour)

  public:
    // Game time at which the player last jumped or left the ground; 0 once landed.
    virtual float GetLastJumpTime() = 0;
    virtual float GetMultiplierForward() = 0;
    virtual float GetMultiplierSideways() = 0;
    virtual float GetMultiplierBackwards() = 0;
    // The measured velocity, metres per second.
    virtual engine::Vector3 GetVelocity() = 0;
    virtual bool IsGrounded() = 0;
    // Grounded at the end of the previous per-frame step.
    virtual bool WasGrounded() = 0;
    virtual bool IsJumping() = 0;
    virtual bool CanCrouch(bool newCrouching) = 0;
    virtual bool IsCrouching() = 0;
    virtual void Jump() = 0;
    virtual void StartUsingJetpack() = 0;
    virtual void StopUsingJetpack() = 0;
    virtual void Crouch(bool crouching) = 0;
    virtual void TryCrouch(bool value) = 0;
    virtual void TryToggleCrouch() = 0;

  protected:
    // Creation, first-frame and per-frame steps; the concrete movement overrides all three.
    void Awake() override {}
    void Start() override {}
    void Update() override {}
};

}  // namespace Vellorin::Skelvane
