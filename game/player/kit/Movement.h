#pragma once
// Moves the first-person player's capsule controller: walking, aiming, crouching and running speeds,
// ground and air acceleration, a jump with separate rising and falling gravities, crouching with a
// head-room test, and a jetpack with fuel. It pushes the rigid bodies it walks into.

#include "engine/core/EventList.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/player/kit/MovementBehaviour.h"

namespace engine {
class CharacterController;
}

namespace Vellorin::Skelvane {

class CharacterBehaviour;
class WeaponBehaviour;

class Movement : public MovementBehaviour {
    ENGINE_CLASS(Movement, MovementBehaviour)

  public:
    // Raised when the jetpack switches on, when it switches off, and whenever the fuel value is written.
    engine::EventList<> OnStartedUsingJetpack;
    engine::EventList<> OnStoppedUsingJetpack;
    engine::EventList<> OnJetpackFuelUpdated;

    float acceleration = 9.0f;  // ground blend rate per second with movement input
    float accelerationInAir = 3.0f;
    float accelerationInAirJetpack = 3.0f;
    float deceleration = 11.0f;  // ground blend rate per second without movement input
    float speedWalking = 4.0f;
    float speedAiming = 3.2f;
    float speedCrouching = 3.5f;
    float speedRunning = 6.8f;
    // Walking only; also the animator's play rates.
    float walkingMultiplierForward = 1.0f;
    float walkingMultiplierSideways = 1.0f;
    float walkingMultiplierBackwards = 1.0f;
    float airControl = 0.8f;
    float gravity = 1.1f;      // vertical deceleration while falling
    float jumpGravity = 1.0f;  // vertical deceleration while rising
    // The jump speed is sqrt(2 * jumpForce * jumpGravity).
    float jumpForce = 100.0f;
    // Metres moved down per frame while grounded and not jumping, whatever the frame time.
    float stickToGroundForce = 0.03f;
    float jetpackAirControl = 1.0f;
    float jetpackGravity = 1.1f;
    float jetpackStartVelocity = 2.0f;
    float jetpackMaxFuel = 100.0f;
    float jetpackFuelOnStart = 100.0f;
    // 0 means infinite fuel.
    float jetpackFuelPerSecond = 1.0f;
    bool canCrouch = true;
    bool canCrouchWhileFalling = false;
    bool canJumpWhileCrouching = true;
    float crouchHeight = 1.0f;
    // Layers that keep a crouched player from standing up.
    engine::LayerMask crouchOverlapsMask = engine::LayerMask::None();
    float rigidbodyPushForce = 1.0f;

    float GetLastJumpTime() override { return lastJumpTime; }
    float GetMultiplierForward() override { return walkingMultiplierForward; }
    float GetMultiplierSideways() override { return walkingMultiplierSideways; }
    float GetMultiplierBackwards() override { return walkingMultiplierBackwards; }
    engine::Vector3 GetVelocity() override;
    bool IsGrounded() override;
    bool WasGrounded() override { return wasGrounded; }
    bool IsJumping() override { return jumping; }
    bool CanCrouch(bool newCrouching) override;
    bool IsCrouching() override { return crouching; }
    void Jump() override;
    void StartUsingJetpack() override;
    void StopUsingJetpack() override;
    void Crouch(bool newCrouching) override;
    void TryCrouch(bool value) override;
    void TryToggleCrouch() override { TryCrouch(!crouching); }

    bool GetJetpackInfinite() const { return jetpackFuelPerSecond == 0.0f; }
    float GetJetpackMaxFuel() const { return jetpackMaxFuel; }
    float GetJetpackFuelLeft() const { return jetpackFuelLeft; }
    bool IsUsingJetpack() const { return usingJetpack; }
    // Adds fuel (limited to [0, max]) without starting or stopping the jetpack.
    void AddJetpackFuel(float value);

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnControllerColliderHit(const engine::ControllerColliderHit& hit) override;

  private:
    engine::Routine TryUncrouch();
    void MoveCharacter();
    engine::Vector2 ReadMovementInput();

    engine::Ref<engine::CharacterController> controller;
    engine::Ref<CharacterBehaviour> playerCharacter;
    engine::Ref<WeaponBehaviour> equippedWeapon;
    float standingHeight = 2.0f;
    engine::Vector3 velocity;
    bool isGrounded = false;
    bool wasGrounded = false;
    bool jumping = false;
    bool crouching = false;
    bool usingJetpack = false;
    float lastJumpTime = 0.0f;
    float jetpackFuelLeft = 0.0f;
    bool startedUsingJetpackThisFrame = false;
    bool startedUsingJetpackPreviousFrame = false;
};

}  // namespace Vellorin::Skelvane
