/*
 * Turns input, jumps, crouching and jetpack use into one velocity that is applied to the character
 * controller each Update. Update samples the ground state, handles landing and take-off, and calls
 * MoveCharacter, which chooses between jetpack, air and ground handling. Jump and the jetpack
 * calls merely change state or velocity; the movement itself follows in the next Update. The
 * previous frame's ground state is kept until the move is done, because the air branch needs it to
 * recognise a step off an edge.
 */
#include "game/player/kit/Movement.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/ControllerColliderHit.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/player/kit/CharacterBehaviour.h"
#include "game/player/kit/IGameModeService.h"
#include "game/player/kit/InventoryBehaviour.h"
#include "game/player/kit/Log.h"
#include "game/player/kit/ServiceLocator.h"
#include "game/player/kit/WeaponBehaviour.h"

namespace Vellorin::Skelvane {

using engine::Vector2;
using engine::Vector3;

// The game mode service must be registered by now. If it has no player character yet, Update asks
// again.
void Movement::Awake() {
    playerCharacter = ServiceLocator::Current().Get<IGameModeService>()->GetPlayerCharacter();
}

void Movement::Start() {
    controller = GetComponent<engine::CharacterController>();
    // Read before any crouch changes the controller, because Crouch and the head-room test both
    // rely on this height to stand up again.
    if (controller) standingHeight = controller->height();
    jetpackFuelLeft = engine::Mathf::Clamp(jetpackFuelOnStart, 0.0f, jetpackMaxFuel);
    OnJetpackFuelUpdated.Invoke();
}

Vector3 Movement::GetVelocity() {
    return controller ? controller->velocity() : Vector3::zero();
}

bool Movement::IsGrounded() {
    return controller && controller->isGrounded();
}

// A negative value drains fuel. At a maximum of 100, adding 30 to 90 gives 100, and the event
// fires even if the value did not change.
void Movement::AddJetpackFuel(float value) {
    jetpackFuelLeft = engine::Mathf::Clamp(jetpackFuelLeft + value, 0.0f, jetpackMaxFuel);
    OnJetpackFuelUpdated.Invoke();
}

void Movement::Jump() {
    if (!IsGrounded()) return;
    if (crouching && !canJumpWhileCrouching) return;
    // This flag keeps ground handling and the downward stick from cancelling the upward speed
    // before the controller has left the ground.
    jumping = true;
    // From v² = 2gh, jumpForce acts as the height of the rise. The defaults give sqrt(100 * 2 *
    // 1), about 14.14.
    velocity.y = std::sqrt(jumpForce * 2.0f * jumpGravity);
    lastJumpTime = static_cast<float>(engine::Time::time());
}

void Movement::StartUsingJetpack() {
    if (usingJetpack) return;
    // Update passes this on to startedUsingJetpackPreviousFrame, which gives the launch speed for
    // a single frame.
    startedUsingJetpackThisFrame = true;
    usingJetpack = true;
    OnStartedUsingJetpack.Invoke();
    // An empty tank still announces the start, then stops at once.
    if (jetpackFuelLeft <= 0.0f) StopUsingJetpack();
}

void Movement::StopUsingJetpack() {
    if (!usingJetpack) return;
    usingJetpack = false;
    OnStoppedUsingJetpack.Invoke();
}

bool Movement::CanCrouch(bool newCrouching) {
    if (!canCrouch) return false;
    // In the air this refuses standing up as well as crouching, unless canCrouchWhileFalling is
    // set.
    if (!IsGrounded() && !canCrouchWhileFalling) return false;
    if (newCrouching) return true;
    // Standing up needs head room where the top of the standing capsule would be.
    const float radius = controller ? controller->radius() : 0.0f;
    // The transform sits at the feet, so this point is at full standing height. The sphere around
    // it also reaches one radius higher: with height 2 and radius 0.5 it covers 1.5 to 2.5.
    const Vector3 top = transform()->position() + Vector3::up() * standingHeight;
    return !engine::Physics::CheckSphere(top, radius, crouchOverlapsMask);
}

// Applies the stance without asking CanCrouch; TryCrouch is the checked way in.
void Movement::Crouch(bool newCrouching) {
    crouching = newCrouching;
    if (!controller) return;
    const float height = crouching ? crouchHeight : standingHeight;
    controller->SetHeight(height);
    // Centring at half the height keeps the feet in place: height 2 has its centre at 1, height 1
    // at 0.5.
    controller->SetCenter(Vector3::up() * (height * 0.5f));
}

// A crouch that is not possible now is dropped, whereas standing up waits in a routine until there
// is room.
void Movement::TryCrouch(bool value) {
    if (value) {
        if (CanCrouch(true)) Crouch(true);
        return;
    }
    StartRoutine(TryUncrouch());
}

engine::Routine Movement::TryUncrouch() {
    co_await engine::WaitUntil{[this] { return CanCrouch(false); }};
    Crouch(false);
}

void Movement::Update() {
    if (!controller) {
        Log::ReferenceError(this, gameObject());
        return;
    }
    if (!playerCharacter)
        playerCharacter = ServiceLocator::Current().Get<IGameModeService>()->GetPlayerCharacter();

    InventoryBehaviour* inventory = playerCharacter ? playerCharacter->GetInventory() : nullptr;
    // Looked up again each frame, so a weapon change affects the movement speed at once.
    equippedWeapon = inventory ? inventory->GetEquipped() : nullptr;
    isGrounded = controller->isGrounded();

    if (startedUsingJetpackThisFrame) {
        startedUsingJetpackThisFrame = false;
        startedUsingJetpackPreviousFrame = true;
    } else {
        startedUsingJetpackPreviousFrame = false;
    }

    // Landing clears the jump. Leaving the ground, by a jump or over an edge, stamps the time
    // instead.
    if (isGrounded && !wasGrounded) {
        lastJumpTime = 0.0f;
        jumping = false;
    } else if (!isGrounded && wasGrounded) {
        lastJumpTime = static_cast<float>(engine::Time::time());
    }

    MoveCharacter();
    // Must follow MoveCharacter, which still needs the previous frame's value.
    wasGrounded = isGrounded;
}

Vector2 Movement::ReadMovementInput() {
    Vector2 input = playerCharacter ? playerCharacter->GetInputMovement() : Vector2::zero();
    // Keeps diagonals from being faster: (1, 1) becomes about (0.71, 0.71). Shorter input keeps
    // its length, so a half-pushed stick still walks slowly.
    if (input.sqrMagnitude() > 1.0f) input = input / input.magnitude();
    return input;
}

void Movement::MoveCharacter() {
    const float dt = engine::Time::deltaTime();
    Vector2 input = ReadMovementInput();

    // The order sets the priority: running beats crouching, and crouching beats aiming. The
    // directional multipliers apply to walking alone.
    if (playerCharacter && playerCharacter->IsRunning()) {
        input = input * speedRunning;
    } else if (crouching) {
        input = input * speedCrouching;
    } else if (playerCharacter && playerCharacter->IsAiming()) {
        input = input * speedAiming;
    } else {
        input.x *= speedWalking * walkingMultiplierSideways;
        input.y *= speedWalking * (input.y > 0.0f ? walkingMultiplierForward : walkingMultiplierBackwards);
    }

    Vector3 wanted = transform()->TransformDirection(Vector3{input.x, 0.0f, input.y});
    if (WeaponBehaviour* weapon = equippedWeapon.get())
        wanted = wanted * weapon->GetMultiplierMovementSpeed();

    if (usingJetpack && jetpackFuelLeft > 0.0f) {
        // Replaces the vertical speed, so a launch during a fall starts upwards at once. Gravity
        // then wears it down: from 2 at 1.1 per second, it reaches zero after about 1.8 seconds.
        if (startedUsingJetpackPreviousFrame) velocity.y = jetpackStartVelocity;
        velocity += wanted * (accelerationInAirJetpack * jetpackAirControl * dt);
        velocity.y -= jetpackGravity * dt;
        jetpackFuelLeft -= jetpackFuelPerSecond * dt;
        OnJetpackFuelUpdated.Invoke();
        // Once the fuel is gone, the next frame takes the ordinary air or ground branch.
        if (jetpackFuelLeft <= 0.0f) StopUsingJetpack();
    } else if (!isGrounded) {
        // Walking off an edge starts the fall from rest, not from the ground stick's downward speed.
        if (wasGrounded && !jumping) velocity.y = 0.0f;
        // Input adds to the velocity here instead of blending towards a target, so momentum
        // carries through the air.
        velocity += wanted * (accelerationInAir * airControl * dt);
        velocity.y -= (velocity.y >= 0.0f ? jumpGravity : gravity) * dt;
    } else if (!jumping) {
        const bool hasInput = wanted.sqrMagnitude() > 0.0f;
        // The share of the gap closed this frame. At dt 0.02 and acceleration 9 it is 0.18, so a
        // start from rest towards 4 reaches 0.72. The clamp stops a long frame from overshooting
        // the wanted speed.
        const float t = engine::Mathf::Clamp01(dt * (hasInput ? acceleration : deceleration));
        velocity.x += (wanted.x - velocity.x) * t;
        velocity.z += (wanted.z - velocity.z) * t;
    }

    Vector3 displacement = velocity * dt;
    // Changes this frame's displacement and not velocity.y, which keeps its old value on the
    // ground; that is why the edge case above resets it.
    if (controller->isGrounded() && !jumping) displacement.y = -stickToGroundForce;
    controller->Move(displacement);
}

void Movement::OnControllerColliderHit(const engine::ControllerColliderHit& hit) {
    // A jump or flight ends at a ceiling.
    if (hit.moveDirection.y > 0.0f && velocity.y > 0.0f) velocity.y = 0.0f;
    // Bodies are pushed along the move with a slight upward lean, harder the faster the player
    // moves. Colliders without a rigid body are skipped.
    if (hit.rigidbody)
        hit.rigidbody->AddForceAtPosition(
            (hit.moveDirection + Vector3::up() * 0.35f) * velocity.magnitude() * rigidbodyPushForce,
            hit.point, engine::ForceMode::Force);
}

}  // namespace Vellorin::Skelvane

// The quoted names are separate from the C++ ones: renaming a member leaves its registered name
// unchanged.
ENGINE_REGISTER(Vellorin::Skelvane::Movement, "Vellorin.Skelvane.Movement") {
    using C = Vellorin::Skelvane::Movement;
    r.Field("OnStartedUsingJetpack", &C::OnStartedUsingJetpack);
    r.Field("OnStoppedUsingJetpack", &C::OnStoppedUsingJetpack);
    r.Field("OnJetpackFuelUpdated", &C::OnJetpackFuelUpdated);
    r.Field("acceleration", &C::acceleration);
    r.Field("accelerationInAir", &C::accelerationInAir);
    r.Field("accelerationInAirJetpack", &C::accelerationInAirJetpack);
    r.Field("deceleration", &C::deceleration);
    r.Field("speedWalking", &C::speedWalking);
    r.Field("speedAiming", &C::speedAiming);
    r.Field("speedCrouching", &C::speedCrouching);
    r.Field("speedRunning", &C::speedRunning);
    r.Field("walkingMultiplierForward", &C::walkingMultiplierForward);
    r.Field("walkingMultiplierSideways", &C::walkingMultiplierSideways);
    r.Field("walkingMultiplierBackwards", &C::walkingMultiplierBackwards);
    r.Field("airControl", &C::airControl);
    r.Field("gravity", &C::gravity);
    r.Field("jumpGravity", &C::jumpGravity);
    r.Field("jumpForce", &C::jumpForce);
    r.Field("stickToGroundForce", &C::stickToGroundForce);
    r.Field("jetpackAirControl", &C::jetpackAirControl);
    r.Field("jetpackGravity", &C::jetpackGravity);
    r.Field("jetpackStartVelocity", &C::jetpackStartVelocity);
    r.Field("jetpackMaxFuel", &C::jetpackMaxFuel);
    r.Field("jetpackFuelOnStart", &C::jetpackFuelOnStart);
    r.Field("jetpackFuelPerSecond", &C::jetpackFuelPerSecond);
    r.Field("canCrouch", &C::canCrouch);
    r.Field("canCrouchWhileFalling", &C::canCrouchWhileFalling);
    r.Field("canJumpWhileCrouching", &C::canJumpWhileCrouching);
    r.Field("crouchHeight", &C::crouchHeight);
    r.Field("crouchOverlapsMask", &C::crouchOverlapsMask);
    r.Field("rigidbodyPushForce", &C::rigidbodyPushForce);
    r.Handler("Jump", &C::Jump);
    r.Handler("StartUsingJetpack", &C::StartUsingJetpack);
    r.Handler("StopUsingJetpack", &C::StopUsingJetpack);
    r.Handler("Crouch", &C::Crouch);
    r.Handler("TryCrouch", &C::TryCrouch);
    r.Handler("TryToggleCrouch", &C::TryToggleCrouch);
    r.Handler("AddJetpackFuel", &C::AddJetpackFuel);
}
