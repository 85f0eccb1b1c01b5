/*
 * Turns pedal and steering values into forces on a raycast vehicle. Awake collects the wheels
 * once; each fixed step makes sure a vehicle exists for the current chassis body, mixes the
 * inputs, chooses between drive and brake, and hands the result to the physics world. LateUpdate
 * then copies the simulated wheel poses back to the wheel objects. The order of wheels_ is also
 * the wheel order inside the vehicle, so entries must not be moved or removed after Awake.
 */
#include "engine/sdk/vehicle/CarController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/PhysicsSystem.h"
#include "engine/sdk/vehicle/VehicleWheel.h"

namespace engine {

ENGINE_REGISTER(CarController, "CarController") {
    r.Field("canControl", &CarController::canControl);
    r.Field("readKeyboard", &CarController::readKeyboard);
    r.Field("maxEngineForce", &CarController::maxEngineForce);
    r.Field("reverseForceFactor", &CarController::reverseForceFactor);
    r.Field("maxBrakeForce", &CarController::maxBrakeForce);
    r.Field("parkingBrakeForce", &CarController::parkingBrakeForce);
    r.Field("rollingBrakeForce", &CarController::rollingBrakeForce);
    r.Field("maxSteerAngle", &CarController::maxSteerAngle);
    r.Field("steerSpeed", &CarController::steerSpeed);
    r.Field("maxSpeedKmh", &CarController::maxSpeedKmh);
    r.Field("maxReverseSpeedKmh", &CarController::maxReverseSpeedKmh);
    r.Field("suspensionStiffness", &CarController::suspensionStiffness);
    r.Field("frictionSlip", &CarController::frictionSlip);
    r.Field("rollInfluence", &CarController::rollInfluence);
    r.Field("engineRunning", &CarController::engineRunning_);
    r.Handler("StartEngine", &CarController::StartEngine);
    r.Handler("StopEngine", &CarController::StopEngine);
    r.Handler("SetEngineRunning", &CarController::SetEngineRunning);
    r.Handler("SetThrottleInput", &CarController::SetThrottleInput);
    r.Handler("SetBrakeInput", &CarController::SetBrakeInput);
    r.Handler("SetSteeringInput", &CarController::SetSteeringInput);
}

namespace {

// Below this the car counts as still: throttle against the travel turns from braking into driving.
constexpr float kStillKmh = 1.0f;

// NaN and infinities become 0, not the nearest bound, so a broken input releases the control.
// std::clamp alone would let NaN through into the forces.
float Clamp(float v, float lo, float hi) {
    return std::isfinite(v) ? std::clamp(v, lo, hi) : 0.0f;
}

// May be null when no physics system exists, so the queries and the teardown paths that use it
// check first.
PhysicsWorld* World() {
    detail::PhysicsSystem* system = detail::PhysicsSystem::Existing();
    return system ? &system->world() : nullptr;
}

}  // namespace

CarController::~CarController() {
    DestroyVehicle();
}

void CarController::SetThrottleInput(float throttle) {
    throttleInput_ = Clamp(throttle, -1.0f, 1.0f);
}

void CarController::SetBrakeInput(float brake) {
    brakeInput_ = Clamp(brake, 0.0f, 1.0f);
}

void CarController::SetSteeringInput(float steering) {
    steeringInput_ = Clamp(steering, -1.0f, 1.0f);
}

void CarController::SetOnScreenInput(float throttle, float brake, float steering) {
    SetThrottleInput(throttle);
    SetBrakeInput(brake);
    SetSteeringInput(steering);
}

float CarController::signedSpeedKmh() const {
    const PhysicsWorld* world = World();
    return world && isReady() ? world->GetVehicleSpeedKmh(vehicle_) : 0.0f;
}

float CarController::speed() const {
    return std::abs(signedSpeedKmh());
}

// A stored id can outlive its vehicle when the chassis body leaves the world, so the world is
// asked as well.
bool CarController::isReady() const {
    const PhysicsWorld* world = World();
    return world && vehicle_.valid() && world->IsValid(vehicle_);
}

// The index follows the order in which Awake found the wheels and is passed on as given; keep it
// within 0 and wheelCount() - 1.
bool CarController::IsWheelGrounded(int wheel) const {
    PhysicsWorld* world = World();
    return world && isReady() && world->GetWheelState(vehicle_, wheel).grounded;
}

// A missing Rigidbody or missing wheels are only logged here; EnsureVehicle then keeps returning
// false and the car stays inert.
void CarController::Awake() {
    body_ = GetComponent<Rigidbody>();
    if (!body_) Debug::LogError("{}: a car needs a Rigidbody on its own object (the chassis)", DebugPath());
    Transform* chassis = transform();
    // Each description is a snapshot that later rebuilds reuse, so changing a VehicleWheel after
    // this has no effect on the car. A wheel centred 0.35 above the chassis origin with a rest
    // length of 0.3 gets its mount at 0.65.
    for (VehicleWheel* wheel : GetComponentsInChildren<VehicleWheel>(true)) {
        Wheel w;
        w.wheel = wheel;
        // The mount is the top of the suspension: the wheel's rest centre, one rest length up.
        w.desc.connectionPoint = chassis->InverseTransformPoint(wheel->transform()->position()) +
                                 Vector3::up() * wheel->suspensionRestLength;
        w.desc.radius = wheel->radius;
        w.desc.suspensionRestLength = wheel->suspensionRestLength;
        w.desc.steered = wheel->steered;
        w.desc.driven = wheel->driven;
        w.desc.braked = wheel->braked;
        wheels_.push_back(w);
    }
    if (wheels_.empty()) Debug::LogError("{}: a car needs VehicleWheel children", DebugPath());
}

// Returns true only with a usable vehicle on the present chassis body. It runs every fixed step,
// so a body that is not in the world yet just delays the creation.
bool CarController::EnsureVehicle() {
    Rigidbody* body = body_.get();
    if (!body || wheels_.empty() || !body->bodyId().valid()) return false;
    PhysicsWorld& world = detail::PhysicsSystem::Get().world();
    // The body is compared too, because a vehicle belongs to the body it was made on.
    if (vehicle_.valid() && world.IsValid(vehicle_) && vehicleBody_ == body->bodyId()) return true;
    // The chassis left the world and came back as a new body (its vehicle went with the old one).
    DestroyVehicle();
    VehicleDesc desc;
    desc.chassis = body->bodyId();
    for (const Wheel& w : wheels_)
        desc.wheels.push_back(w.desc);
    // These three are read only at creation; a change made while driving waits for the next
    // rebuild.
    desc.suspensionStiffness = suspensionStiffness;
    desc.frictionSlip = frictionSlip;
    desc.rollInfluence = rollInfluence;
    vehicle_ = world.CreateVehicle(desc);
    vehicleBody_ = desc.chassis;
    if (!vehicle_.valid() && !reportedFailure_) {
        // Creation is tried again on each fixed step, so the flag keeps the error to one line per
        // car.
        reportedFailure_ = true;
        Debug::LogError("{}: the raycast vehicle cannot be made", DebugPath());
    }
    return vehicle_.valid();
}

// The ids are cleared even when there is no world, which makes repeated calls harmless: both
// OnDestroy and the destructor end up here.
void CarController::DestroyVehicle() {
    if (PhysicsWorld* world = World(); world && vehicle_.valid()) world->DestroyVehicle(vehicle_);
    vehicle_ = {};
    vehicleBody_ = {};
}

void CarController::ReadInput(float& throttle, float& brake, float& steering) const {
    throttle = throttleInput_;
    brake = brakeInput_;
    steering = steeringInput_;
    // Returning before the clamps is fine because the setters already limited the stored values.
    if (!readKeyboard) return;
    if (Input::GetKey(KeyCode::W) || Input::GetKey(KeyCode::UpArrow)) throttle += 1.0f;
    if (Input::GetKey(KeyCode::S) || Input::GetKey(KeyCode::DownArrow)) throttle -= 1.0f;
    if (Input::GetKey(KeyCode::D) || Input::GetKey(KeyCode::RightArrow)) steering += 1.0f;
    if (Input::GetKey(KeyCode::A) || Input::GetKey(KeyCode::LeftArrow)) steering -= 1.0f;
    if (Input::GetKey(KeyCode::Space)) brake += 1.0f;
    // The sum can leave the range: on-screen throttle 0.5 plus W gives 1.5, cut to 1. W and S
    // together cancel out.
    throttle = Clamp(throttle, -1.0f, 1.0f);
    brake = Clamp(brake, 0.0f, 1.0f);
    steering = Clamp(steering, -1.0f, 1.0f);
}

void CarController::FixedUpdate() {
    if (!EnsureVehicle()) return;
    PhysicsWorld& world = detail::PhysicsSystem::Get().world();
    float throttle = 0.0f, brake = 0.0f, steering = 0.0f;
    // Input is read whenever canControl is set, so with the engine off the brake and steering
    // still respond and only the throttle is ignored.
    const bool driving = canControl && engineRunning_;
    if (canControl) ReadInput(throttle, brake, steering);

    const float kmh = world.GetVehicleSpeedKmh(vehicle_);
    float engine = 0.0f;
    float brakeForce = brake * maxBrakeForce;
    if (driving && throttle > 0.0f) {
        // With the default forces, throttle 0.5 at -10 km/h gives 1500 brake and no engine force.
        // At or above maxSpeedKmh the engine force is simply zero; nothing brakes the car down to
        // the limit.
        if (kmh < -kStillKmh) {
            brakeForce = std::max(brakeForce, throttle * maxBrakeForce);
        } else if (kmh < maxSpeedKmh) {
            engine = throttle * maxEngineForce;
        }
    } else if (driving && throttle < 0.0f) {
        // The mirror case: full reverse at 20 km/h brakes with 3000, while at 0.5 km/h it drives
        // with -4000 * 0.5 = -2000.
        if (kmh > kStillKmh) {
            brakeForce = std::max(brakeForce, -throttle * maxBrakeForce);
        } else if (kmh > -maxReverseSpeedKmh) {
            engine = throttle * maxEngineForce * reverseForceFactor;
        }
    }
    if (!driving) {
        // The parking brake is a minimum, not an addition: a pedal at 0.2 asks for 600 and the car
        // gets 1500.
        brakeForce = std::max(brakeForce, parkingBrakeForce);
    } else if (throttle == 0.0f && brake == 0.0f) {
        brakeForce = std::max(brakeForce, rollingBrakeForce);
    }

    const float dt = Time::fixedDeltaTime();
    const float target = steering * maxSteerAngle;
    // With a fixed step of 0.02 s the default speed allows 2.4 degrees per step, so full lock from
    // centre takes 13 steps. A negative steerSpeed counts as 0 and freezes the angle.
    steerAngle_ = Mathf::MoveTowards(steerAngle_, target, std::max(steerSpeed, 0.0f) * dt);
    world.SetVehicleControls(vehicle_, engine, brakeForce, steerAngle_);
    appliedEngine_ = engine;
    appliedBrake_ = brakeForce;
}

void CarController::LateUpdate() {
    if (!isReady()) return;
    PhysicsWorld& world = detail::PhysicsSystem::Get().world();
    for (size_t i = 0; i < wheels_.size(); ++i) {
        VehicleWheel* wheel = wheels_[i].wheel.get();
        // A destroyed wheel object is skipped but keeps its slot, so the indices of the others
        // still match the vehicle.
        if (!wheel) continue;
        const WheelState state = world.GetWheelState(vehicle_, static_cast<int>(i));
        wheel->transform()->SetPositionAndRotation(state.pose.position, state.pose.rotation);
    }
}

void CarController::OnDisable() {
    // No further fixed step will update the controls, so the drive is cut and the brake set here;
    // otherwise the last engine force would stay in place.
    if (PhysicsWorld* world = World(); world && isReady())
        world->SetVehicleControls(vehicle_, 0.0f, parkingBrakeForce, 0.0f);
    appliedEngine_ = 0.0f;
    appliedBrake_ = parkingBrakeForce;
}

void CarController::OnDestroy() {
    DestroyVehicle();
}

}  // namespace engine
